// The workings of the fixed-depth searches. Private to the unit Ai.
//
// The value of a position is seen from its side to move.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Chess.h"

namespace veltrik::ai_detail {

/// `start` plus the numbers, strictly from first to last.
double aiSum(std::span<const double> numbers, double start);

/// Material, plus a sixtieth of a pawn for each move. Positive in favour of white.
double aiEvaluate(const Board& board);

struct ScoredMove {
  double score;
  Move move;
};

/// The one with the higher score, or else with the greater piece, from-square and to-square.
/// `first` wins if either score is NaN.
ScoredMove maxScoredMove(const ScoredMove& first, const ScoredMove& second);

/// The maximum of `start` and the values of the candidates, stopping once it reaches `bound`.
/// `valueOf(candidate, maximumSoFar)` is not called after that.
template <class Candidates, class ValueOf>
double maxUntilBeta(double start, double bound, const Candidates& candidates, ValueOf valueOf) {
  double maximum = start;
  for (const auto& candidate : candidates) {
    if (maximum >= bound) break;
    if (const double value = valueOf(candidate, maximum); maximum <= value) maximum = value;
  }
  return maximum;
}

/// The value `depth` plies deep. It is exact inside the window, and only a bound outside it.
double negamaxSearch(double alpha, double beta, std::int32_t depth, const Board& board);

/// The exact value `depth` plies deep, found by searching every line.
double minmaxSearch(std::int32_t depth, const Board& board);

/// `negamaxSearch` with a window that holds every value.
double fullWindowSearch(std::int32_t depth, const Board& board);

using Search = double(std::int32_t depth, const Board& board);

/// The move after which `search` leaves the opponent worst off.
std::optional<Move> chooseMove(Search& search, std::int32_t depth, const Board& board);

/// A depth of any numeric type as a count of plies; a fatal error unless it is one.
std::int32_t toPlies(double depth);

}  // namespace veltrik::ai_detail
