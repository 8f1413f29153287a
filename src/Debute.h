// Debute: an evaluation for the opening that holds every position even. The search doesn't use it.
#pragma once

#include "Chess.h"
#include "Evaluators.h"

namespace veltrik {

constexpr double debutePieceValue(Piece /*piece*/) { return 0.0; }

constexpr Evaluation evaluateBoardInDebute(const Board& /*board*/) { return {0.0, 0.0}; }

}  // namespace veltrik
