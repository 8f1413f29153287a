// Move generation: which moves, and in which order.
#include "Chess.h"
#include "Notation.h"

namespace veltrik {
namespace {

using testing::HasSubstr;
using testing::Not;

// Keeps moves that leave the mover's own king in check, which getLegalMovesAt drops. The text
// follows the generator's order, so comparing it pins the order as well as the set.
std::string pseudoLegalMovesAt(std::string_view square, const Board& board) {
  return spell(getLegalMovesAtPrime(at(square).x, at(square).y, board), board);
}

std::string legalMoves(const Board& board) { return spell(getAllLegalMoves(board), board); }

TEST(Moves, PathCountsEqualThePublishedOnes) {
  const struct {
    const char* position;
    int depth;
    std::uint64_t paths;
  } cases[] = {
      {positions::start, 5, 4865609},      {positions::melee, 4, 4085603},
      {positions::rookEnding, 5, 674624},  {positions::promotions, 4, 422333},
      {positions::knightFork, 4, 2103487}, {positions::middlegame, 4, 3894594},
  };
  for (const auto& [position, depth, paths] : cases) {
    EXPECT_EQ(perft(fen(position), depth), paths) << position;
  }
}

TEST(Moves, ComeFileByFileFromRankEightDown) {
  // Squares are visited from a8 down to a1, then from b8, so within a file the piece nearer rank
  // eight comes first. White's pawn on b2 precedes the knight on b1, while Black's knight on b8
  // precedes the pawn on b7. The order matters to the search, where equal scores go to the
  // earliest move.
  EXPECT_EQ(legalMoves(startingBoard),
            "a2a3 a2a4 b2b3 b2b4 b1c3 b1a3 c2c3 c2c4 d2d3 d2d4 "
            "e2e3 e2e4 f2f3 f2f4 g2g3 g2g4 g1h3 g1f3 h2h3 h2h4");
  EXPECT_EQ(legalMoves(play(startingBoard, "e2e4")),
            "a7a6 a7a5 b8c6 b8a6 b7b6 b7b5 c7c6 c7c5 d7d6 d7d5 "
            "e7e6 e7e5 f7f6 f7f5 g8h6 g8f6 g7g6 g7g5 h7h6 h7h5");
}

TEST(Moves, EachPieceHasItsOwnOrder) {
  const std::string straight =
      "d4d5 d4d6 d4d7 d4d8 d4e4 d4f4 d4g4 d4h4 d4d3 d4d2 d4d1 d4c4 d4b4 d4a4";
  const std::string diagonal = "d4c3 d4b2 d4a1 d4e3 d4f2 d4g1 d4c5 d4b6 d4a7 d4e5 d4f6 d4g7 d4h8";
  // The kings on a8 and h1 stand on no line, jump or step from d4, so no list is cut short or
  // holds a capture, and one expected list serves either colour.
  const auto movesOf = [](Piece piece) {
    return pseudoLegalMovesAt("d4", putPiece(at("d4"), piece, fen("k7/8/8/8/8/8/8/7K w - -")));
  };
  EXPECT_EQ(movesOf(wR), straight);
  EXPECT_EQ(movesOf(bB), diagonal);
  EXPECT_EQ(movesOf(wQ), straight + " " + diagonal);
  EXPECT_EQ(movesOf(bN), "d4e6 d4c6 d4e2 d4c2 d4f5 d4b5 d4f3 d4b3");
  EXPECT_EQ(movesOf(wK), "d4e4 d4d3 d4c4 d4d5 d4e5 d4e3 d4c3 d4c5");
  // Codes that name no piece give an empty list instead of a failure.
  for (const int noPieceCode : {0, 7, 9, 10, 17, 21, 255}) {
    EXPECT_EQ(movesOf(static_cast<Piece>(noPieceCode)), "") << noPieceCode;
  }
}

TEST(Moves, OfOneSquare) {
  const struct {
    const char* what;
    const char* position;
    const char* square;
    const char* moves;
  } cases[] = {
      {"step, double step, west, east", "k7/8/8/8/8/3p1p2/4P3/K7 w - -", "e2",
       "e2e3 e2e4 e2d3 e2f3"},
      {"a blocked pawn only captures", "k7/4p3/3NNN2/8/8/8/8/K7 b - -", "e7", "e7d6 e7f6"},
      {"promotions from knight to queen", "k7/8/8/8/8/8/6p1/K6R b - -", "g2",
       "g2g1n g2g1b g2g1r g2g1q g2h1n g2h1b g2h1r g2h1q"},
      {"a white pawn on its promotion rank", "k3P3/8/8/8/8/8/8/K7 w - -", "e8", ""},
      {"a black pawn on its promotion rank", "k7/8/8/8/8/8/8/K3p3 b - -", "e1", ""},
      {"a pawn on its own back rank", "k7/8/8/8/8/8/8/K3P3 w - -", "e1", "e1e2"},
      {"en passant ignores whose turn it is", "k7/8/8/8/4P3/8/3P4/K7 b - e3", "d2",
       "d2d3 d2d4 d2e3"},
      {"a king is never captured", "8/8/8/8/8/k7/8/RK6 w - -", "a1", "a1a2"},
      {"castles come first, west before east", "4k3/8/8/8/8/8/3PPP2/R3K2R w KQ -", "e1",
       "e1c1 e1g1 e1f1 e1d1"},
      {"each castle needs its own right", "r3k2r/3ppp2/8/8/8/8/8/4K3 b KQk -", "e8",
       "e8g8 e8f8 e8d8"},
      {"the long castle needs b1 empty", "4k3/8/8/8/8/8/3PPP2/RN2K3 w Q -", "e1", "e1f1 e1d1"},
      {"no castling out of check", "4k3/8/8/8/8/5n2/3PPP2/R3K2R w KQ -", "e1", "e1f1 e1d1"},
      {"nor through it", "4k3/8/8/8/8/6n1/3PPP2/R3K2R w KQ -", "e1", "e1c1 e1f1 e1d1"},
      {"but into it is pseudo-legal", "4k3/8/8/8/8/7n/3PPP2/4K2R w K -", "e1", "e1g1 e1f1 e1d1"},
      {"the waiting side's attacked squares don't count", "4k3/8/8/8/8/6n1/3PPP2/4K2R b K -", "e1",
       "e1g1 e1f1 e1d1"},
      {"but a check on the mover does", "4k3/8/5N2/8/8/8/3PPP2/4K2R b K -", "e1", "e1f1 e1d1"},
      {"no castling without a rook of one's own", "4k3/8/8/8/8/8/3PPP2/4K2b w KQ -", "e1",
       "e1f1 e1d1"},
      {"no castling for a king away from home", "R3K2R/3PPP2/8/8/8/8/8/4k3 w KQkq -", "e8",
       "e8f8 e8d8"},
  };
  // The knight on g3 attacks f1, which a castling king would cross, so e1g1 is missing while the
  // plain step e1f1 stays listed. The knight on h3 attacks the destination g1 but not f1, so e1g1
  // is still listed and only the legal lists leave it out.
  for (const auto& [what, position, square, moves] : cases) {
    EXPECT_EQ(pseudoLegalMovesAt(square, fen(position)), moves) << what;
  }
}

TEST(Moves, ACapturedRookCannotCastleEvenIfAnotherTakesItsPlace) {
  EXPECT_THAT(legalMoves(play(fen("8/8/8/rk6/8/8/5Pb1/4K2R b K -"), "g2h1")),
              Not(HasSubstr("e1g1")));
  // The rook on h5 can replace the one on h1. First it merely steps to h4, which shows that
  // nothing else prevents castling; then it retakes on h1, and the right stays lost although a
  // white rook stands there.
  const Board twoRooks = fen("k7/8/8/7R/8/8/6b1/4K2R b K -");
  EXPECT_THAT(legalMoves(play(twoRooks, "g2c6 h5h4 a8b8")), HasSubstr("e1g1"));
  EXPECT_THAT(legalMoves(play(twoRooks, "g2h1 h5h1 a8b8")), Not(HasSubstr("e1g1")));
}

TEST(Moves, APinnedPieceHasOnlyPseudoLegalMoves) {
  const Board board = fen("k3r3/8/8/8/8/8/4B3/4K3 w - -");
  // The 13 moves are nine of the bishop on e2 and four of the king. The rook on e8 pins the
  // bishop, so only the king's four are legal.
  EXPECT_EQ(getAllLegalMovesPrimeForWhite(board).size(), 13U);
  EXPECT_EQ(spell(getAllLegalMovesForWhite(board), board), "e1f1 e1d1 e1f2 e1d2");
  EXPECT_THAT(getLegalMovesAt(4, 6, board), testing::IsEmpty());
}

TEST(Moves, TheWaitingSidesLegalListLacksItsChecks) {
  const Board board = fen("r6k/8/8/8/8/8/8/4K3 w - -");
  MoveList expected = getAllLegalMovesPrimeForBlack(board);
  // Each erase must remove exactly one move, which proves that the pseudo-legal list held both
  // rook checks against e1. The remaining moves must then match in order too.
  ASSERT_EQ(std::erase(expected, Move{bR, at("a8"), at("e8")}), 1U);
  ASSERT_EQ(std::erase(expected, Move{bR, at("a8"), at("a1")}), 1U);
  EXPECT_EQ(getAllLegalMovesForBlack(board), expected);
}

TEST(Moves, HaveNoFixedLimit) {
  EXPECT_EQ(getAllLegalMoves(fen("QQQQQQBk/Q6B/Q6Q/Q6Q/Q6Q/Q6Q/Q6Q/KQQQQQQQ w - -")).size(), 265U);
}

TEST(Moves, AWalkStopsWhereverItsVisitorSays) {
  for (const Board& board : {fen(positions::melee), fen(positions::knightFork)}) {
    for (std::size_t wanted = 1; wanted <= getAllLegalMovesPrimeForWhite(board).size(); ++wanted) {
      std::size_t seen = 0;
      // With wanted at 3 the visitor answers true, true, false, and seen must stay at 3; one call
      // too many would make it 4. The walk must return false even when the refusal comes at the
      // very last move.
      EXPECT_FALSE(walkMoves(true, board, [&](Move, Piece) { return ++seen < wanted; }));
      EXPECT_EQ(seen, wanted);
    }
  }
}

}  // namespace
}  // namespace veltrik
