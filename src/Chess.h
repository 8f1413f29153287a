// Chess: the board and the rules of the game. Its values are declared in ChessBoard.h.
//
// Any board works, reachable or not. Reading or writing a square off the board is a fatal error.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ChessBoard.h"
#include "ChessGenerator.h"
#include "Text.h"

namespace veltrik {

// ---- Squares of a board

Piece getPiece(Coord coord, const Board& board);

/// The board with one square replaced. No other field follows, not even a king's square.
Board putPiece(Coord coord, Piece piece, Board board);

/// False for a square off the board.
bool hasPiece(Piece piece, Coord coord, const Board& board);

/// The first square in scan order that holds the piece; a fatal error if none does.
Coord getUniquePiecePosition(Piece piece, const SquareArray& squares);
Coord getUniquePiecePosition(Piece piece, const Board& board);

/// A `freshBoard` from rows of piece letters and spaces, rank 8 first. Whatever lies beyond eight
/// rows of eight is ignored. Too little text, a foreign character or a missing king is fatal.
Board boardFromListOfStrings(std::span<const std::string> rows);

// ---- Playing a move

/// The position after the move, with castling and en passant carried out. It tests no legality.
Board doMove(Move move, const Board& board);

// ---- Check

/// Whether the side to move attacks the square.
bool isKingInCheckPrime(Coord coord, const Board& board);

/// Whether the side to move attacks the other king, so that the last move was illegal.
bool isKingInCheck(const Board& board);

/// Whether the side to move is in check.
bool isKingLegallyInCheck(const Board& board);

// ---- Move lists
//
// `Prime` lists are pseudo-legal. The others leave out each move after which `isKingInCheck`
// holds, which makes them the legal moves when their colour is to move. Squares come in scan
// order, and each kind of piece has a fixed order of its own.

using MoveList = std::vector<Move>;

MoveList getLegalMovesAtPrime(std::uint8_t x, std::uint8_t y, const Board& board);
MoveList getLegalMovesAt(std::uint8_t x, std::uint8_t y, const Board& board);
MoveList getAllLegalMovesPrimeForWhite(const Board& board);
MoveList getAllLegalMovesPrimeForBlack(const Board& board);
MoveList getAllLegalMovesForWhite(const Board& board);
MoveList getAllLegalMovesForBlack(const Board& board);

/// The legal moves of the side to move.
MoveList getAllLegalMoves(const Board& board);

/// Whether the side to move has a legal move. It stops at the first.
bool hasLegalMove(const Board& board);

// ---- Walking moves without a list
//
// The same moves in the same order, without allocating. A visitor returns whether to go on, and a
// walk returns whether it came to its end.

/// Calls `visit(move, target)` for each pseudo-legal move of the piece on the square, where
/// `target` is what stands on the move's to-square.
template <class Visitor>
bool walkMovesAt(Square from, const Board& board, Visitor visit) {
  return isWhitePiece(board.pieceArray[from]) ? chess_detail::pieceMoves<true>(from, board, visit)
                                              : chess_detail::pieceMoves<false>(from, board, visit);
}

/// The same for every piece of a colour.
template <class Visitor>
bool walkMoves(bool white, const Board& board, Visitor visit) {
  return white ? chess_detail::sideMoves<true>(board, visit)
               : chess_detail::sideMoves<false>(board, visit);
}

/// The legality filter: wraps a visitor of legal moves so that the two walks above can call it.
template <class Visitor>
auto legalOnly(const Board& board, Visitor visit) {
  return [&board, visit](Move move, Piece /*target*/) {
    const Board after = doMove(move, board);
    return isKingInCheck(after) || visit(move, after);
  };
}

/// Calls `visit(move, boardAfterMove)` for each legal move of the side to move.
template <class Visitor>
bool walkLegalMoves(const Board& board, Visitor visit) {
  return walkMoves(board.whoseTurn, board, legalOnly(board, visit));
}

// ---- Text forms (`showList` writes a list of boards)

/// "e2".
std::string showCoord(Coord coord);

/// "Pe2-e4", "nb8-c6".
std::string showMove(Move move);

/// "e2e4", "Nb8c6", "e7e8=Q", "d2d1=q", "O-O", given the board before the move.
std::string showMoveInContext(const Board& board, Move move);

/// A line end, then a line of piece letters for each rank, rank 8 first.
std::string show(const Board& board);

/// `show` followed by `following`. A board is never parenthesised, whatever the precedence.
std::string showsPrec(int precedence, const Board& board, std::string_view following = {});

}  // namespace veltrik
