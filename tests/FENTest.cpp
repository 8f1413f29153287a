/*
 * Checks how FEN text becomes a Board, from a whole record and from its separate fields. The
 * parser is lenient about castling and en-passant text, passing over what it does not know, but a
 * missing side to move or a wrong number of words is fatal.
 */
#include "FEN.h"

#include "Notation.h"

namespace veltrik {
namespace {

Board kingsOnly(std::string_view side, std::string_view castling, std::string_view enPassant) {
  // The last two fields are an empty text and "junk", so each use also shows that the move
  // counters are not examined.
  return splitFenToBoard("k7/8/8/8/8/8/8/7K", side, castling, enPassant, "", "junk");
}

TEST(Fen, ReadsTheStartingPosition) {
  EXPECT_EQ(fenToBoard(" rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR\tw  KQkq - 0 1\n"),
            startingBoard);
}

TEST(Fen, SpellsOutOnlyTheDigitsOneToEight) {
  // The 2 and the 1 become spaces, while 0 and 9 stay as they are, to be rejected later as pieces.
  // A final slash yields an empty rank.
  EXPECT_THAT(splitFenRanks("2p1/09/"), testing::ElementsAre("  p ", "09", ""));
}

TEST(Fen, AnySideButWIsBlackAndNoSideIsFatal) {
  EXPECT_TRUE(kingsOnly("White", "", "").whoseTurn);
  EXPECT_FALSE(kingsOnly("x", "", "").whoseTurn);
  EXPECT_FATAL(kingsOnly("", "", ""), testing::HasSubstr("no side to move"));
}

TEST(Fen, CastlingRightsMayBeNamedByWingOrByFile) {
  // The order is White west, White east, Black west, Black east. Upper case is White, and the
  // a-file means west, so "Ah" gives the first and the last.
  const auto rights = [](std::string_view castling) {
    const Board board = kingsOnly("w", castling, "");
    return std::array{board.canWhiteCastleWest, board.canWhiteCastleEast, board.canBlackCastleWest,
                      board.canBlackCastleEast};
  };
  EXPECT_EQ(rights("-"), (std::array{false, false, false, false}));
  EXPECT_EQ(rights("q?K"), (std::array{false, true, true, false}));
  EXPECT_EQ(rights("Ah"), (std::array{true, false, false, true}));
  EXPECT_EQ(rights("Ha"), rights("Kq"));
}

TEST(Fen, EnPassantTextThatNamesNoSquareIsPassedOver) {
  // Two characters are read and the rest is ignored.
  EXPECT_EQ(kingsOnly("w", "", "e3junk").canDoEnpassantAt, at("e3"));
  for (const char* text : {"-", "e", "e9", "i3"}) {
    EXPECT_EQ(kingsOnly("w", "", text).canDoEnpassantAt, std::nullopt) << text;
  }
}

TEST(Fen, AWholeRecordHasExactlySixWords) {
  for (const char* record : {"k7/8/8/8/8/8/8/7K w - - 0", "k7/8/8/8/8/8/8/7K w - - 0 1 2"}) {
    EXPECT_FATAL(fenToBoard(record),
                 "src\\FEN:29:7-66|[board, turn, castling, ep, pliesToDraw, moveNo]");
  }
}

}  // namespace
}  // namespace veltrik
