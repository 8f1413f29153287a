// Ai: two fixed-depth searches with an evaluation of their own. The engine doesn't use them.
//
// Both look `depth` plies beyond each legal move, choose the same move, and give none when there
// is no legal move. A depth that is negative or no whole number is a fatal error.
#pragma once

#include <cstdint>
#include <optional>

#include "AiSearch.h"
#include "Chess.h"

namespace veltrik {

/// Skips the lines that can't change the result.
template <class Ignored>
std::optional<Move> alphaBeta(std::int32_t depth, const Ignored& /*ignored*/, const Board& board) {
  return ai_detail::chooseMove(ai_detail::fullWindowSearch, ai_detail::toPlies(depth), board);
}

/// Searches every line. The depth may be of any numeric type.
template <class Depth, class Ignored>
std::optional<Move> minmax(Depth depth, const Ignored& /*ignored*/, const Board& board) {
  const std::int32_t plies = ai_detail::toPlies(static_cast<double>(depth));
  return ai_detail::chooseMove(ai_detail::minmaxSearch, plies, board);
}

}  // namespace veltrik
