// Evaluators: the static evaluation that scores every leaf of the game tree.
#pragma once

#include <array>

#include "Chess.h"

namespace veltrik {

struct Evaluation {
  double interesting;  ///< How sharp the position is, whoever that favours.
  double value;        ///< In pawns, positive in favour of white.

  bool operator==(const Evaluation&) const = default;
};

/// The worth of each piece code, negative for black.
inline constexpr std::array<double, 20> pieceValueArray{
    0.0, 1.0,  3.0,  3.0,  5.0,  9.5,  1000000.0,  0.0, 0.0, 0.0,  //
    0.0, -1.0, -3.0, -3.0, -5.0, -9.5, -1000000.0, 0.0, 0.0, 0.0};

/// A code outside the table is a fatal error.
constexpr double pieceValue(Piece piece) { return entryAt(pieceValueArray, piece); }

/// Scores a position by material, mobility, threats and check. A checkmate is worth a million;
/// a stalemate is scored like any other position.
Evaluation evaluateBoard(const Board& board);

}  // namespace veltrik
