// The move generator. Private to the unit Chess; it is a header so that visitors are inlined.
//
// Each function hands its moves, in order, to `visit(move, target)`, where `target` is what stands
// on the move's to-square. The visitor returns whether to go on, and so does the function.
#pragma once

#include <array>
#include <cstdint>

#include "ChessBoard.h"
#include "ChessTables.h"

namespace veltrik::chess_detail {

inline constexpr std::array promotionPieces{wN, wB, wR, wQ};

/// The first piece that a walk along the ray meets, or `noPiece`.
inline Piece firstOnRay(const Ray& ray, const Board& board) {
  for (const Square square : ray) {
    if (board.pieceArray[square] != noPiece) return board.pieceArray[square];
  }
  return noPiece;
}

/// Whether the first piece along the ray is exactly this one.
bool isFirstOnRay(Piece piece, const Ray& ray, const Board& board);

/// Whether any of the placements is borne out by the squares.
bool hasAnyPieceAt(const JumpAttackers& placements, const SquareArray& squares);

/// Where the king of a colour lands by castling from its home square, west before east.
ShortList<Square, wings.size()> castlingTargets(bool white, const Board& board);

template <bool white>
constexpr bool canCapture(Piece target) {
  return white ? isCapturableBlack(target) : isCapturableWhite(target);
}

/// One pawn step as one move, or as four where it reaches the last rank.
template <bool white, class Visitor>
bool pawnMovesWithPromotions(Coord from, Coord to, Piece target, Visitor& visit) {
  constexpr std::uint8_t promotionRow = white ? 0 : 7;
  if (to.y != promotionRow) return visit(Move{ofColour(white, wP), from, to}, target);
  for (const Piece promoted : promotionPieces) {
    if (!visit(Move{ofColour(white, promoted), from, to}, target)) return false;
  }
  return true;
}

template <bool white, class Visitor>
bool pawnMoves(Square from, const Board& board, Visitor& visit) {
  constexpr std::uint8_t homeRow = white ? 6 : 1;
  const auto isEmpty = [&](Square square) { return board.pieceArray[square] == noPiece; };
  const auto stepTo = [&](Square to, Piece target) {
    return pawnMovesWithPromotions<white>(from.coord(), to.coord(), target, visit);
  };

  const Ray& ahead = (white ? northRays : southRays)[from];
  if (!ahead.empty() && isEmpty(ahead[0])) {
    if (!stepTo(ahead[0], noPiece)) return false;
    if (from.coord().y == homeRow && isEmpty(ahead[1]) && !stepTo(ahead[1], noPiece)) return false;
  }
  for (const Square to : (white ? whitePawnCaptures : blackPawnCaptures)[from]) {
    const Piece target = board.pieceArray[to];
    const bool isCapture = canCapture<white>(target) || board.canDoEnpassantAt == to.coord();
    if (isCapture && !stepTo(to, target)) return false;
  }
  return true;
}

template <bool white, class Visitor>
bool jumpMoves(Piece piece, Square from, const JumpTable& jumps, const Board& board,
               Visitor& visit) {
  for (const Square to : jumps[from]) {
    const Piece target = board.pieceArray[to];
    const bool isOpen = target == noPiece || canCapture<white>(target);
    if (isOpen && !visit(Move{piece, from.coord(), to.coord()}, target)) return false;
  }
  return true;
}

template <bool white, class Visitor>
bool slideMoves(Piece piece, Square from, const Ray& ray, const Board& board, Visitor& visit) {
  for (const Square to : ray) {
    const Move move{piece, from.coord(), to.coord()};
    const Piece target = board.pieceArray[to];
    if (target != noPiece) return !canCapture<white>(target) || visit(move, target);
    if (!visit(move, noPiece)) return false;
  }
  return true;
}

template <bool white, class Directions, class Visitor>
bool slidingMoves(Piece piece, Square from, const Directions& directions, const Board& board,
                  Visitor& visit) {
#pragma GCC unroll 8
  for (const RayTable* rays : directions) {
    if (!slideMoves<white>(piece, from, (*rays)[from], board, visit)) return false;
  }
  return true;
}

template <bool white, class Visitor>
bool kingMoves(Square from, const Board& board, Visitor& visit) {
  constexpr Piece king = ofColour(white, wK);
  // A board read from text can hold a castling right whose king has left home.
  if (from.coord() == kingHome(white)) {
    for (const Square to : castlingTargets(white, board)) {
      if (!visit(Move{king, from.coord(), to.coord()}, noPiece)) return false;
    }
  }
  return jumpMoves<white>(king, from, kingTargets, board, visit);
}

/// The moves of what stands on the square; none unless that is a piece of the colour.
template <bool white, class Visitor>
bool pieceMoves(Square from, const Board& board, Visitor& visit) {
  const Piece piece = board.pieceArray[from];
  switch (piece - colourOffset(white)) {
    case wP: return pawnMoves<white>(from, board, visit);
    case wN: return jumpMoves<white>(piece, from, knightTargets, board, visit);
    case wB: return slidingMoves<white>(piece, from, bishopDirections, board, visit);
    case wR: return slidingMoves<white>(piece, from, rookDirections, board, visit);
    case wQ: return slidingMoves<white>(piece, from, queenDirections, board, visit);
    case wK: return kingMoves<white>(from, board, visit);
    default: return true;
  }
}

template <bool white, class Visitor>
bool sideMoves(const Board& board, Visitor& visit) {
  for (const Square from : allSquares) {
    if (!pieceMoves<white>(from, board, visit)) return false;
  }
  return true;
}

}  // namespace veltrik::chess_detail
