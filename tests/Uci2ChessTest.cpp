/*
 * Checks the way from parsed commands to boards and from moves back to text. Most tests parse a
 * line or build a move by hand, convert it against a board, and compare the result or the fatal
 * message. The board matters throughout, because it supplies the side to move and the piece being
 * moved.
 */
#include "Uci2Chess.h"

#include "Notation.h"

namespace veltrik {
namespace {

Board boardOf(TextView line) { return runUciPositionPrime(parseUciQuery(line)); }

// The rook can go from f1 to f7 only because e1g1 has already castled it there. The final a2a4
// leaves a3 as the en passant square.
TEST(Conversion, PlaysEachMoveOnTheBoardThatTheLastOneLeft) {
  EXPECT_EQ(boardOf(U"position startpos"), startingBoard);
  EXPECT_EQ(boardOf(U"position fen 4k3/8/8/8/8/8/P7/4K2R w K - 0 1 moves e1g1 e8d8 f1f7 d8c8 a2a4"),
            fen("2k5/5R2/8/8/P7/8/8/6K1 b - a3"));
}

// Legality plays no part here: e7e8 can't be played from the start, yet the piece is still chosen.
// A king's letter gives no piece.
TEST(Conversion, APromotionTakesTheColourOfTheSideToMove) {
  const auto promoted = [](const Board& board, char32_t letter) {
    return convertMove(board, UciPromotionMove{'e', 7, 'e', 8, letter}).piece;
  };
  EXPECT_EQ(promoted(startingBoard, 'q'), wQ);
  EXPECT_EQ(promoted(startingBoard, 'b'), wB);
  EXPECT_EQ(promoted(play(startingBoard, "e2e4"), 'r'), bR);
  EXPECT_EQ(promoted(startingBoard, 'k'), noPiece);
}

TEST(Conversion, ACharacterBeyondAsciiIsNotMistakenForItsLowByte) {
  EXPECT_FALSE(boardOf(U"position fen k7/8/8/8/8/8/8/7K \u0177").whoseTurn);  // 0x77 is w.
  EXPECT_FATAL(columnCharToWord(U'\u0161'), R"(there is no file '\353')");    // 0x61 is a.
}

TEST(Conversion, OnlyAPositionCommandHasABoard) {
  EXPECT_FATAL(boardOf(U"go"), "src\\Uci2Chess:(12,1)-(14,30)|function runUciPosition'");
}

// The letter appears when the moved piece differs from the one on its starting square, as with a
// queen leaving e2, where a pawn stands. Row 8 lies just past the last row, 7.
TEST(MoveText, HasAFifthLetterWhenThePieceChanges) {
  EXPECT_EQ(moveToUci({wK, at("e1"), at("g1")}, startingBoard), "e1g1");
  EXPECT_EQ(moveToUci({wQ, at("e2"), at("e8")}, startingBoard), "e2e8q");
  EXPECT_EQ(moveToUci({bN, at("a7"), at("a1")}, startingBoard), "a7a1n");
  EXPECT_FATAL(moveToUci({wP, at("e2"), {4, 8}}, startingBoard), indexError);
  EXPECT_FATAL(moveToUci({17, at("e2"), at("e4")}, startingBoard), indexError);
}

TEST(NumberedMoveText, NumbersPairsAndEndsEachWithASpace) {
  EXPECT_EQ(uciMovesToPgn(U""), "");
  EXPECT_EQ(uciMovesToPgn(U"e2e4 e7e5 g1f3 xyz b8c6"), "1. e2e4 e7e5 2. Ng1f3");
  // The helper takes the first number and keeps the final space, which the full function's result
  // above lacks.
  EXPECT_EQ(uciMovesToPgn_helper(9, fen("4k3/8/8/8/8/8/p7/4K2R w K -"),
                                 parseUciMoves(U"e1g1 a2a1q f1a1 e8e7")),
            "9. O-O a2a1=q 10. Rf1a1 Ke8e7 ");
  EXPECT_FATAL(uciMovesToPgn(U"e2e4 0000"), "NULL MOVE");
}

}  // namespace
}  // namespace veltrik
