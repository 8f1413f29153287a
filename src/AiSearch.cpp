/*
 * Scores a position by material and mobility and picks a move by looking a fixed number of plies
 * ahead. chooseMove passes the root moves to scoreRootMove, which plays one and negates what the
 * search returns for the opponent. Both searches go through searchPosition for the horizon, mate
 * and stalemate. They differ in how they take the maximum over the moves: negamaxSearch prunes
 * with a window, minmaxSearch tries every move.
 */
#include "AiSearch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

#include "Utils.h"

namespace veltrik::ai_detail {
namespace {

// Indexed by piece code. The entry ten places on is the same value negated, so a plain sum gives
// white minus black.
constexpr std::array<double, 20> aiPieceValues{
    0.0, 1.0,  3.0,  3.0,  5.0,  9.5,  1000000.0,  0.0, 0.0, 0.0,  //
    0.0, -1.0, -3.0, -3.0, -5.0, -9.5, -1000000.0, 0.0, 0.0, 0.0};

constexpr double movesPerPawn = 60.0;
constexpr double checkmateScore = 10000000.0;
constexpr double rootAlpha = -checkmateScore - 1.0;
constexpr double rootBeta = checkmateScore;
constexpr double infinity = std::numeric_limits<double>::infinity();

/// What both searches do at a position; they differ only in `bestOf(legalMoves)`.
template <class BestOf>
double searchPosition(std::int32_t depth, const Board& board, BestOf bestOf) {
  // The horizon is tested before moves are generated, so a mate or stalemate standing there gets
  // the ordinary evaluation.
  if (depth == 0) return negUnless(board.whoseTurn, aiEvaluate(board));
  const MoveList moves = getAllLegalMoves(board);
  if (moves.empty()) return isKingLegallyInCheck(board) ? -checkmateScore : 0.0;
  return bestOf(moves);
}

ScoredMove scoreRootMove(Search& search, std::int32_t depth, Move move, const Board& board) {
  const Board after = doMove(move, board);
  // All mates score alike, so a deep search could put off a mate in one for ever.
  const bool isMateInOne = depth > 0 && isKingLegallyInCheck(after) && !hasLegalMove(after);
  return {isMateInOne ? infinity : -search(depth, after), move};
}

}  // namespace

double aiSum(std::span<const double> numbers, double start) {
  return std::accumulate(numbers.begin(), numbers.end(), start);
}

double aiEvaluate(const Board& board) {
  const auto squareValues = SquareTable<double>::build(
      [&](Square square) { return entryAt(aiPieceValues, board.pieceArray[square]); });
  const double material = aiSum(squareValues.entries, 0.0);
  const auto whiteMobility = static_cast<double>(getAllLegalMovesForWhite(board).size());
  const auto blackMobility = static_cast<double>(getAllLegalMovesForBlack(board).size());
  // Thirty white moves against 24 black ones add 0.5 - 0.4 = 0.1 of a pawn.
  return (material + whiteMobility / movesPerPawn) - blackMobility / movesPerPawn;
}

ScoredMove maxScoredMove(const ScoredMove& first, const ScoredMove& second) {
  if (first.score == second.score) return first.move <= second.move ? second : first;
  return first.score < second.score ? second : first;
}

double negamaxSearch(double alpha, double beta, std::int32_t depth, const Board& board) {
  return searchPosition(depth, board, [&](const MoveList& moves) {
    // With a window of 2 to 5 and a best of 3, the reply is searched between -5 and -3. If no move
    // beats alpha, alpha itself is returned.
    return maxUntilBeta(alpha, beta, moves, [&](Move move, double bestSoFar) {
      return -negamaxSearch(-beta, -bestSoFar, depth - 1, doMove(move, board));
    });
  });
}

double minmaxSearch(std::int32_t depth, const Board& board) {
  return searchPosition(depth, board, [&](const MoveList& moves) {
    double best = -infinity;
    for (const Move move : moves) {
      best = std::max(best, -minmaxSearch(depth - 1, doMove(move, board)));
    }
    return best;
  });
}

// Each root move gets the whole window, so its score is exact and not a bound. The tie-break in
// maxScoredMove relies on that.
double fullWindowSearch(std::int32_t depth, const Board& board) {
  return negamaxSearch(rootAlpha, rootBeta, depth, board);
}

std::optional<Move> chooseMove(Search& search, std::int32_t depth, const Board& board) {
  const MoveList moves = getAllLegalMoves(board);
  if (moves.empty()) return std::nullopt;
  if (moves.size() == 1) return moves.front();

  ScoredMove best = scoreRootMove(search, depth, moves.back(), board);
  for (auto move = std::next(moves.rbegin()); move != moves.rend(); ++move) {
    best = maxScoredMove(scoreRootMove(search, depth, *move, board), best);
  }
  return best.move;
}

std::int32_t toPlies(double depth) {
  // The range is tested before the cast, which is undefined for a double that doesn't fit. NaN
  // fails the first comparison.
  const bool isCount =
      depth >= 0 && depth <= std::numeric_limits<std::int32_t>::max() && depth == std::floor(depth);
  if (!isCount) throw FatalError("the search depth must be a whole number, zero or more");
  return static_cast<std::int32_t>(depth);
}

}  // namespace veltrik::ai_detail
