// Squares, boards, playing a move, check and text forms.
#include "Chess.h"

#include "Notation.h"

namespace veltrik {
namespace {

using testing::HasSubstr;

// Ranks run from eight down to one, so row y holds rank 8 - y. Empty squares are spaces, and
// Black's pieces are lower case.
const std::vector<std::string> startingRows{"rnbqkbnr", "pppppppp", "        ", "        ",
                                            "        ", "        ", "PPPPPPPP", "RNBQKBNR"};

TEST(Squares, AreStoredFileByFileFromRankEight) {
  // The index of a square is x * 8 + y, with y counted down from rank eight: c8 is 2 * 8 + 0 = 16
  // and h1 is 7 * 8 + 7 = 63. On emptyBoard these squares hold their own index as their code, so
  // reading a code reveals the layout.
  EXPECT_EQ(getPiece(at("a7"), emptyBoard), 1);
  EXPECT_EQ(getPiece(at("c8"), emptyBoard), 16);
  EXPECT_EQ(getPiece(at("h1"), emptyBoard), 63);
}

TEST(Squares, OffTheBoardAreNeverReadOrWritten) {
  // Checking only the combined index would let some of these through: {0, 8} gives 8, which is
  // also the index of b8, and {32, 0} gives 256, which is 0 when cut to a byte. Each coordinate
  // has to be checked by itself.
  for (const Coord off : {Coord{8, 0}, Coord{0, 8}, Coord{255, 3}, Coord{32, 0}}) {
    // Asking for a piece off the board is answered with false, even for noPiece, whereas the calls
    // below end in an index error.
    EXPECT_FALSE(hasPiece(noPiece, off, startingBoard));
    EXPECT_FATAL(getPiece(off, startingBoard), indexError);
    EXPECT_FATAL(putPiece(off, wQ, startingBoard), indexError);
    EXPECT_FATAL(doMove({wP, at("e2"), off}, startingBoard), indexError);
    EXPECT_FATAL(doMove({wP, off, at("e4")}, startingBoard), indexError);
    EXPECT_FATAL(isKingInCheckPrime(off, startingBoard), indexError);
    EXPECT_FATAL(getLegalMovesAt(off.x, off.y, startingBoard), indexError);
  }
}

TEST(Squares, PuttingAKingDoesNotMoveTheRecordedKing) {
  const Board board = putPiece(at("e4"), wK, startingBoard);
  EXPECT_TRUE(hasPiece(wK, at("e4"), board));
  EXPECT_FALSE(hasPiece(bK, at("e4"), board));
  // Taking the extra king away again must give a board equal to the starting one, so putPiece
  // leaves no other trace that equality can see.
  EXPECT_EQ(putPiece(at("e4"), noPiece, board), startingBoard);
}

TEST(Squares, APieceIsFoundOnItsLowestFileAndHighestRank) {
  // Rooks stand on a1 and h1, and the lower file wins. For noPiece the a-file is empty from a6 to
  // a3, and the higher rank wins.
  EXPECT_EQ(getUniquePiecePosition(wR, startingBoard), at("a1"));
  EXPECT_EQ(getUniquePiecePosition(noPiece, startingBoard), at("a6"));
  EXPECT_FATAL(getUniquePiecePosition(7, startingBoard), HasSubstr("code 7"));
}

TEST(TextRows, GiveABoardAndIgnoreWhatLiesBeyondIt) {
  std::vector<std::string> rows = startingRows;
  EXPECT_EQ(boardFromListOfStrings(rows), startingBoard);
  rows[3] += "?!";
  rows.emplace_back("junk");
  EXPECT_EQ(boardFromListOfStrings(rows), startingBoard);
}

TEST(TextRows, ThatGiveNoBoardSayWhy) {
  const auto withRow = [](std::size_t y, const char* row) {
    std::vector<std::string> rows = startingRows;
    rows[y] = row;
    return boardFromListOfStrings(rows);
  };
  EXPECT_FATAL(boardFromListOfStrings(std::span(startingRows).first(7)), HasSubstr("eight ranks"));
  EXPECT_FATAL(withRow(1, "ppppppp"), HasSubstr("rank 7 is short"));
  // Row 4 is rank 4 and the digit is in column 2, hence c4. Digits mean nothing here, since FEN
  // ranks are spelled out into spaces beforehand.
  EXPECT_FATAL(withRow(4, "  3     "), HasSubstr("square c4"));
  EXPECT_FATAL(withRow(0, "rnbq bnr"), HasSubstr("no black king"));
  EXPECT_FATAL(withRow(7, "RNBQ BNR"), HasSubstr("no white king"));
}

TEST(DoMove, UpdatesEveryField) {
  const struct {
    const char* what;
    const char* before;
    const char* moves;
    const char* after;
  } cases[] = {
      {"a double step leaves an en-passant square", "4k3/8/8/8/8/8/4P3/4K3 w - -", "e2e4",
       "4k3/8/8/8/4P3/8/8/4K3 b - e3"},
      {"the next move clears it", "4k3/8/8/8/4P3/8/8/4K3 b - e3", "e8d7",
       "8/3k4/8/8/4P3/8/8/4K3 w - -"},
      {"white takes en passant", "4k3/3p4/8/4P3/8/8/8/4K3 b - -", "d7d5 e5d6",
       "4k3/8/3P4/8/8/8/8/4K3 b - -"},
      {"black takes en passant", "4k3/8/8/8/1p6/8/P7/4K3 w - -", "a2a4 b4a3",
       "4k3/8/8/8/8/p7/8/4K3 w - -"},
      {"only a pawn takes en passant", "4k3/8/8/3p4/4N3/8/8/4K3 w - d6", "e4d6",
       "4k3/8/3N4/3p4/8/8/8/4K3 b - -"},
      {"castling moves the rook", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1 e8c8",
       "2kr3r/8/8/8/8/8/8/R4RK1 w - -"},
      {"castling moves whatever is in the corner", "4k3/8/8/8/8/8/8/N3K3 w - -", "e1c1",
       "4k3/8/8/8/8/8/8/2KN4 b - -"},
      {"a rook gives up its own right only", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1b1 h8g8",
       "r3k1r1/8/8/8/8/8/8/1R2K2R w Kq -"},
      {"a captured rook loses its right", "r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1h8",
       "r3k2R/8/8/8/8/8/8/R3K3 b Qq -"},
      {"a pawn promotes", "4k3/P7/8/8/8/8/8/4K3 w - -", "a7a8n", "N3k3/8/8/8/8/8/8/4K3 b - -"},
      {"an illegal move is played", "4k3/8/8/8/8/8/8/4K3 w - -", "e8a2",
       "8/8/8/8/8/8/k7/4K3 b - -"},
  };
  for (const auto& [what, before, moves, after] : cases) {
    // Moves are played without asking whether they are legal, so callers must pass legal ones. The
    // last case moves Black's king on White's turn, and the turn still passes to Black.
    EXPECT_EQ(play(fen(before), moves), fen(after)) << what;
  }
}

TEST(DoMove, EnPassantOnAnEdgeRankIsFatal) {
  EXPECT_FATAL(play(fen("7k/3P4/8/8/8/8/8/K7 w - e8"), "d7e8"), indexError);
}

TEST(Check, ComesFromEachPieceAlongItsOwnLinesOnly) {
  const struct {
    const char* position;
    bool isInCheck;
  } cases[] = {
      {"7k/8/8/8/8/8/3p4/4K3 w - -", true}, {"7k/8/8/8/8/8/4p3/4K3 w - -", false},
      {"4k3/5P2/8/8/8/8/8/K7 b - -", true}, {"5P2/4k3/8/8/8/8/8/K7 b - -", false},
      {"7k/8/8/8/8/5n2/8/4K3 w - -", true}, {"7k/8/8/8/8/4n3/8/4K3 w - -", false},
      {"4r2k/8/8/8/8/8/8/4K3 w - -", true}, {"4r2k/8/8/4n3/8/8/8/4K3 w - -", false},
      {"7k/8/8/b7/8/8/8/4K3 w - -", true},  {"4b2k/8/8/r7/8/8/8/4K3 w - -", false},
      {"7k/8/8/8/7q/8/8/4K3 w - -", true},  {"7k/8/8/8/8/8/8/q1N1K3 w - -", false},
      {"8/8/8/8/8/8/3k4/4K3 w - -", true},  {"7k/8/8/8/8/8/8/Q3K3 w - -", false},
  };
  for (const auto& [position, isInCheck] : cases) {
    // The board is a copy because its turn is flipped below. isKingLegallyInCheck asks about the
    // side to move and isKingInCheck about the waiting side, so after the flip both must give the
    // same answer about the same king.
    Board board = fen(position);
    EXPECT_EQ(isKingLegallyInCheck(board), isInCheck) << position;
    board.whoseTurn = !board.whoseTurn;
    EXPECT_EQ(isKingInCheck(board), isInCheck) << position;
  }
}

TEST(Check, TheSideToMoveAttacksItsOwnPiecesToo) {
  // The question is whether the side to move attacks the square, whatever stands on it. White's
  // queen on d1 reaches e1, so the answer is true although the king there is White's own.
  EXPECT_TRUE(isKingInCheckPrime(at("e1"), startingBoard));
  EXPECT_FALSE(isKingInCheckPrime(at("e8"), startingBoard));
}

TEST(Check, ARayEndsAtItsFirstPiece) {
  // The ray from a3 runs up over a4, a5 and a6 to the black pawn on a7. The rook on a8 is hidden
  // behind that pawn, and the white pawn on a2 lies in the other direction.
  const chess_detail::Ray& upTheAFile = chess_detail::northRays[at("a3")];
  EXPECT_TRUE(chess_detail::isFirstOnRay(bP, upTheAFile, startingBoard));
  EXPECT_FALSE(chess_detail::isFirstOnRay(wP, upTheAFile, startingBoard));
  EXPECT_FALSE(chess_detail::isFirstOnRay(bR, upTheAFile, startingBoard));
}

TEST(ChessText, SquaresAndLongMoves) {
  EXPECT_EQ(showMove({wP, at("e2"), at("e4")}), "Pe2-e4");
  EXPECT_EQ(showMove({bN, at("b8"), at("c6")}), "nb8-c6");
  // The rank is 8 - y in an unsigned byte, so y = 9 wraps from -1 to 255. A file beyond h has no
  // letter and is fatal instead.
  EXPECT_EQ(showCoord({4, 9}), "e255");
  EXPECT_FATAL(showCoord({8, 0}), indexError);
  EXPECT_FATAL(showMove({17, at("e2"), at("e4")}), indexError);
}

TEST(ChessText, MovesInContext) {
  const struct {
    Move move;
    const char* text;
  } cases[] = {
      {{wP, at("e2"), at("e4")}, "e2e4"},    {{bN, at("g8"), at("f6")}, "Ng8f6"},
      {{wK, at("e1"), at("g1")}, "O-O"},     {{bK, at("e8"), at("c8")}, "O-O-O"},
      {{bK, at("e1"), at("g1")}, "Ke1g1=k"}, {{wQ, at("e2"), at("e8")}, "e2e8=Q"},
      {{bQ, at("d7"), at("d1")}, "d7d1=q"},  {{wP, at("e4"), at("e5")}, " e4e5=P"},
  };
  // The leading letter comes from the piece standing on the starting square, not from the move,
  // and is left out for a pawn. A suffix appears when the two differ: a white queen leaving e2,
  // where a pawn stands, gives "e2e8=Q". The empty e4 gives a leading space, and a black king
  // leaving e1 is no castling, because White's king stands there.
  for (const auto& [move, text] : cases) EXPECT_EQ(showMoveInContext(startingBoard, move), text);
}

TEST(ChessText, Boards) {
  const std::string text =
      "\nrnbqkbnr\npppppppp\n        \n        \n        \n        \nPPPPPPPP\nRNBQKBNR\n";
  EXPECT_EQ(show(startingBoard), text);
  // The third argument is text to append. A board gets no parentheses, even at the precedence of a
  // field.
  EXPECT_EQ(showsPrec(fieldPrecedence, startingBoard, "!"), text + "!");
  EXPECT_EQ(showList(std::vector{startingBoard, startingBoard}, "!"),
            "[" + text + "," + text + "]!");
  EXPECT_EQ(showList(std::vector<Board>{}), "[]");
  EXPECT_FATAL(show(emptyBoard), indexError);
}

}  // namespace
}  // namespace veltrik
