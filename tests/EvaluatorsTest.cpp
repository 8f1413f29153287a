/*
 * Pins the exact numbers that evaluateBoard and its opening counterpart give for chosen positions.
 * The value counts for White when positive and combines material with the square root of each
 * side's move count, divided by ten. The interest adds 0.05 for each move the side to move has
 * beyond its opponent, twice the worth of its threats, and ten when it is in check.
 */
#include "Evaluators.h"

#include <cmath>

#include "Debute.h"
#include "Notation.h"

namespace veltrik {
namespace {

using std::sqrt;

// Scores are compared exactly, since their last bit can decide a move.
void expectScores(const Board& board, double interesting, double value) {
  EXPECT_EQ(evaluateBoard(board).interesting, interesting);
  EXPECT_EQ(evaluateBoard(board).value, value);
}

TEST(Evaluation, TheStartingPositionIsEvenAndQuiet) { expectScores(startingBoard, 0.0, 0.0); }

TEST(Evaluation, WeighsMobilityAndThreats) {
  // White has 33 moves and Black, who is to move, 29, which gives the -4. Adding 0.1 and taking it
  // away again is not idle: rounding can change the last bit, so the terms must stay in this
  // order.
  expectScores(play(startingBoard, "e2e4 d7d5 b1c3"), (-4.0 * 0.05 + 2.0) + 2.0,
               (0.1 + (sqrt(33.0) / 10.0 - sqrt(29.0) / 10.0)) - 0.1);
}

TEST(Evaluation, ASideInCheckHasItsMobilityDiscounted) {
  // The side in check has 18 moves, and their root is taken twice.
  const double checkersEdge = sqrt(44.0) / 10.0 - sqrt(sqrt(18.0)) / 10.0;
  expectScores(play(startingBoard, "e2e4 f7f6 d1h5"), 10.0 - 26.0 * 0.05, checkersEdge);
  expectScores(fen("rnb1kbnr/pppp1ppp/8/4p3/7q/5P2/PPPPP1PP/RNBQKBNR w KQkq -"), 10.0 - 26.0 * 0.05,
               -checkersEdge);
}

TEST(Evaluation, CheckmateIsWorthAMillionOnTopOfMaterial) {
  expectScores(play(startingBoard, "f2f3 e7e5 g2g4 d8h4"), 10.0 - 19.0 * 0.05, -1000000.0);
  // The sign tells who wins: the mated side is White above and Black here.
  EXPECT_EQ(evaluateBoard(fen(positions::checkmated)).value, 1000002.0);
}

TEST(Evaluation, StalemateHasNoScoreOfItsOwn) {
  // Mobility counts pseudo-legal moves, so both sides contribute although one has no legal move.
  EXPECT_EQ(evaluateBoard(fen(positions::stalemated)).value,
            (sqrt(26.0) / 10.0 - sqrt(3.0) / 10.0) + 9.5);
}

TEST(Evaluation, ACaptureIsAThreatUnlessTheCapturerIsWorthMore) {
  const struct {
    const char* what;
    const char* position;
    double threats;
  } cases[] = {
      {"knight takes bishop", "7k/8/8/2b5/4N3/8/8/K7 w - -", 3.0},
      {"rook takes bishop", "7k/8/4b3/8/4R3/8/8/K7 w - -", 0.0},
      {"king takes knight", "7k/8/8/8/8/8/n7/K7 w - -", 0.0},
      {"en passant", "7k/8/8/3pP3/8/8/8/K7 w - d6", 0.0},
      {"a rook taken by all promotions but the queen", "3r3k/4P3/8/8/8/8/8/K7 w - -", 15.0},
  };
  for (const auto& [what, position, threats] : cases) {
    const Board board = fen(position);
    // The sizes are unsigned, so they are converted before subtracting. In the last case White has
    // 11 moves and Black 16, which must give -5 rather than wrap.
    const double lead = static_cast<double>(getAllLegalMovesPrimeForWhite(board).size()) -
                        static_cast<double>(getAllLegalMovesPrimeForBlack(board).size());
    // The 15 is three captures of a rook worth 5, by the knight, bishop and rook promotions. The
    // capturer is valued as the piece it becomes, so the queen adds nothing.
    EXPECT_EQ(evaluateBoard(board).interesting, lead * 0.05 + threats * 2.0) << what;
  }
}

TEST(Evaluation, ACodeOutsideTheValueTableIsFatal) {
  EXPECT_EQ(pieceValue(19), 0.0);
  EXPECT_FATAL(pieceValue(20), indexError);
  // The board's squares hold numbers beyond the table, such as 63 on h1.
  EXPECT_FATAL(evaluateBoard(emptyBoard), indexError);
}

TEST(OpeningEvaluation, HoldsEvenACheckmateEven) {
  EXPECT_EQ(evaluateBoardInDebute(fen(positions::checkmated)), (Evaluation{0.0, 0.0}));
  EXPECT_EQ(debutePieceValue(255), 0.0);
}

}  // namespace
}  // namespace veltrik
