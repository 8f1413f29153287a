/*
 * Checks the evaluation, the fixed-depth searches and their helpers on small positions with known
 * answers. Tests that go through choice run both searches, so they check that the two agree as
 * well as which move is found. Others call the search functions directly, because a cut-off or a
 * score doesn't show in the chosen move.
 */
#include "Ai.h"

#include <array>
#include <limits>

#include "Notation.h"

namespace veltrik {
namespace {

using namespace ai_detail;

/// The move of `alphaBeta`, which `minmax` must agree with.
std::string choice(int depth, const Board& board) {
  const std::optional<Move> move = alphaBeta(depth, "ignored", board);
  EXPECT_EQ(minmax(depth, "ignored", board), move) << show(board) << "at depth " << depth;
  return spell(move, board);
}

TEST(AiEvaluate, IsMaterialPlusASixtiethForEachMove) {
  EXPECT_EQ(aiEvaluate(startingBoard), 0.0);
  // White has 22 moves after g1f3 and Black still has 20. The comparison is exact, so the expected
  // value is written as the same quotients rather than rounded.
  EXPECT_EQ(aiEvaluate(play(startingBoard, "g1f3")), 22 / 60.0 - 20 / 60.0);
  // Without its queen Black has 21 moves, as the king can now step to d8.
  EXPECT_EQ(aiEvaluate(putPiece(at("d8"), noPiece, startingBoard)), (9.5 + 20 / 60.0) - 21 / 60.0);
}

// The second position is the first with the board flipped and the colours swapped. A search that
// scored from White's side alone would fail one of them.
TEST(FixedDepthSearch, EachSideServesItself) {
  for (const int depth : {0, 1, 2}) {
    EXPECT_EQ(choice(depth, fen("7k/7p/8/3q4/4P3/8/P7/K7 w - -")), "e4d5");
    EXPECT_EQ(choice(depth, fen("k7/p7/8/4p3/3Q4/8/7P/7K b - -")), "e5d4");
  }
}

// Deeper searches also see mates that take longer. If these scored the same as the mate in one,
// another move could be chosen.
TEST(FixedDepthSearch, EitherColourTakesAMateInOneEvenWhenSlowerMatesAreInSight) {
  for (const int depth : {1, 2, 3}) {
    EXPECT_EQ(choice(depth, fen("7k/8/6K1/8/8/8/8/R7 w - -")), "a1a8");
    EXPECT_EQ(choice(depth, fen("r7/8/8/8/8/6k1/8/7K b - -")), "a8a1");
  }
}

TEST(FixedDepthSearch, PruningNeverChangesTheValueOrTheMove) {
  for (const char* position : {positions::rookEnding, positions::promotions}) {
    const Board board = fen(position);
    EXPECT_EQ(fullWindowSearch(3, board), minmaxSearch(3, board)) << position;
    EXPECT_EQ(alphaBeta(2, 0, board), minmax(2.0, 0, board)) << position;
  }
}

TEST(FixedDepthSearch, TheWindowCutsOffBeforeTheBestMoveIsSeen) {
  // The first move, a2a3, already reaches beta; e4d5 would win the queen.
  const Board board = fen("7k/7p/8/3q4/4P3/8/P7/K7 w - -");
  // Beta is -50, and the result is the value of a2a3 itself, not the bound.
  EXPECT_EQ(negamaxSearch(-100.0, -50.0, 1, board), aiEvaluate(play(board, "a2a3")));
  EXPECT_EQ(negamaxSearch(-100.0, 100.0, 1, board), aiEvaluate(play(board, "e4d5")));
}

TEST(FixedDepthSearch, KnowsWhereTheGameEnds) {
  EXPECT_EQ(choice(2, fen(positions::checkmated)), "none");
  EXPECT_EQ(choice(1000000, fen(positions::forcedForEver)), "h1g1");
  // The score is that of the side to move, which has been mated, hence the minus sign.
  EXPECT_EQ(fullWindowSearch(1, fen(positions::checkmated)), -1.0e7);
  EXPECT_EQ(fullWindowSearch(1, fen(positions::stalemated)), 0.0);
}

// Counting down from -1 moves away from zero, and 0.5 steps over it to -0.5.
TEST(FixedDepthSearch, ADepthThatNeverReachesZeroIsFatal) {
  EXPECT_THROW(alphaBeta(-1, 0, startingBoard), FatalError);
  EXPECT_THROW(minmax(-1, 0, startingBoard), FatalError);
  EXPECT_THROW(minmax(0.5, 0, startingBoard), FatalError);
}

// The first call starts at 5.0, already past the bound 3.0, so 9.0 isn't asked for. The second
// stops at 3.0 and leaves out its 9.0. The recorded list covers both calls.
TEST(MaxUntilBeta, AsksForNoValueOnceTheBoundIsReached) {
  std::vector<double> asked;
  const auto valueOf = [&](double value, double /*soFar*/) { return asked.emplace_back(value); };
  EXPECT_EQ(maxUntilBeta(5.0, 3.0, std::array{9.0}, valueOf), 5.0);
  EXPECT_EQ(maxUntilBeta(-5.0, 3.0, std::array{1.0, 0.0, 3.0, 9.0}, valueOf), 3.0);
  EXPECT_THAT(asked, testing::ElementsAre(1.0, 0.0, 3.0));
}

// The higher score wins whatever the piece. At equal scores the knight beats the pawn, and between
// two pawns e2 beats d2. A NaN score doesn't displace a number.
TEST(MaxScoredMove, ComparesScoreThenPieceThenSquares) {
  const Move knight{wN, at("b1"), at("c3")};
  const Move kingsPawn{wP, at("e2"), at("e4")};
  const Move queensPawn{wP, at("d2"), at("d4")};
  EXPECT_EQ(maxScoredMove({0.4, knight}, {0.5, kingsPawn}).move, kingsPawn);
  EXPECT_EQ(maxScoredMove({0.5, knight}, {0.5, kingsPawn}).move, knight);
  EXPECT_EQ(maxScoredMove({0.5, queensPawn}, {0.5, kingsPawn}).move, kingsPawn);
  const double notANumber = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(maxScoredMove({0.5, queensPawn}, {notANumber, knight}).move, queensPawn);
}

}  // namespace
}  // namespace veltrik
