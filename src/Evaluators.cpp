// The grouping and order of every sum here is deliberate: the last bit can decide a move.
#include "Evaluators.h"

#include <cmath>

#include "Utils.h"

namespace veltrik {
namespace {

constexpr double checkInterest = 10.0;
constexpr double mobilityInterest = 0.05;
constexpr double threatInterest = 2.0;

/// Turns threats and the root of mobility into pawns.
constexpr double activityDivisor = 10.0;
constexpr double checkmateValue = 1000000.0;

/// What the pseudo-legal moves of one colour add up to.
struct Activity {
  int mobility = 0;
  double threatSum = 0.0;
};

struct Terms {
  double material = 0.0;
  Activity white;
  Activity black;
};

/// A capture is a threat only if it would still pay after a recapture.
double captureValue(Move move, Piece target) {
  const double captured = std::abs(pieceValue(target));
  return std::abs(pieceValue(move.piece)) > captured ? 0.0 : captured;
}

void addMovesAt(Square square, const Board& board, Activity& activity) {
  walkMovesAt(square, board, [&activity](Move move, Piece target) {
    ++activity.mobility;
    if (target != noPiece) activity.threatSum += captureValue(move, target);
    return true;
  });
}

// Flattened, because only with the generator inlined whole do the totals stay in registers.
[[gnu::flatten]] Terms gatherTerms(const Board& board) {
  double material = 0.0;
  Activity white;
  Activity black;
  for (const Square square : allSquares) {
    const Piece piece = board.pieceArray[square];
    if (piece == noPiece) continue;
    material += pieceValue(piece);
    if (isWhitePiece(piece)) {
      addMovesAt(square, board, white);
    } else {
      addMovesAt(square, board, black);
    }
  }
  return {material, white, black};
}

double interestOf(const Terms& terms, bool whiteToMove, bool isInCheck) {
  const double checkFlag = isInCheck ? 1.0 : 0.0;
  const double blackLead = terms.black.mobility - terms.white.mobility;
  const double moverLead = negIf(whiteToMove, blackLead);
  return ((checkFlag * checkInterest + moverLead * mobilityInterest) +
          terms.white.threatSum * threatInterest) +
         terms.black.threatSum * threatInterest;
}

/// A side in check can play few of its pseudo-legal moves, so they count by their fourth root.
double mobilityValue(const Activity& activity, bool isInCheck) {
  const double root = std::sqrt(activity.mobility);
  return (isInCheck ? std::sqrt(root) : root) / activityDivisor;
}

double valueOf(const Terms& terms, const Board& board, bool isInCheck) {
  const bool whiteToMove = board.whoseTurn;
  if (isInCheck && !hasLegalMove(board)) {
    return terms.material + negIf(whiteToMove, checkmateValue);
  }
  const double mobilityBalance = mobilityValue(terms.white, isInCheck && whiteToMove) -
                                 mobilityValue(terms.black, isInCheck && !whiteToMove);
  if (isInCheck) return mobilityBalance + terms.material;
  return ((terms.white.threatSum / activityDivisor + mobilityBalance) -
          terms.black.threatSum / activityDivisor) +
         terms.material;
}

}  // namespace

Evaluation evaluateBoard(const Board& board) {
  const Terms terms = gatherTerms(board);
  const bool isInCheck = isKingLegallyInCheck(board);
  return {interestOf(terms, board.whoseTurn, isInCheck), valueOf(terms, board, isInCheck)};
}

}  // namespace veltrik
