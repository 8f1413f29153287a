// The values of the unit Chess: squares, pieces, moves and the board. Include Chess.h.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Fatal.h"

namespace veltrik {

// ---- Squares

inline constexpr std::uint8_t boardSize = 8;
inline constexpr std::size_t squareCount = 64;

/// The files, and likewise the rows, in scan order.
inline constexpr std::array<std::uint8_t, boardSize> boardRange{0, 1, 2, 3, 4, 5, 6, 7};

inline constexpr std::string_view fileLetters = "abcdefgh";

/// The rank of each row: row 0 is rank 8.
inline constexpr std::string_view rankDigits = "87654321";

/// A file (0 is a) and a row (0 is rank 8). It may lie off the board.
struct Coord {
  std::uint8_t x = 0;
  std::uint8_t y = 0;

  auto operator<=>(const Coord&) const = default;
};

/// An offset between squares. North is toward rank 8 (negative dy), west toward file a.
struct Step {
  int dx = 0;
  int dy = 0;
};

/// Wraps modulo 256, so a step over a low edge is off the board just like one over a high edge.
constexpr Coord operator+(Coord from, Step step) {
  return {static_cast<std::uint8_t>(from.x + step.dx), static_cast<std::uint8_t>(from.y + step.dy)};
}

constexpr bool isOnBoard(Coord coord) { return coord.x < boardSize && coord.y < boardSize; }

/// A coordinate that is known to be on the board. Making one is the only bounds check of the
/// unit, so the squares in a constant table are checked once, by the compiler.
class Square {
 public:
  constexpr Square() = default;

  /// A coordinate off the board is a fatal error.
  // NOLINTNEXTLINE(google-explicit-constructor): indexing by a Coord is meant to check it.
  constexpr Square(Coord coord) : index_(static_cast<std::uint8_t>(coord.x * boardSize + coord.y)) {
    if (!isOnBoard(coord)) failIndex();
  }

  constexpr std::size_t index() const { return index_; }

  constexpr Coord coord() const {
    return {static_cast<std::uint8_t>(index_ / boardSize),
            static_cast<std::uint8_t>(index_ % boardSize)};
  }

 private:
  std::uint8_t index_ = 0;
};

/// Every square in scan order: a8, a7, .., a1, b8, .., h1.
inline constexpr auto allSquares = [] {
  std::array<Square, squareCount> squares;
  std::size_t next = 0;
  for (const std::uint8_t x : boardRange) {
    for (const std::uint8_t y : boardRange) squares[next++] = Coord{x, y};
  }
  return squares;
}();

/// One entry for each square, stored in scan order.
template <class Entry>
struct SquareTable {
  std::array<Entry, squareCount> entries{};

  /// The table that holds `entryOf(square)` for each square.
  template <class EntryOf>
  static constexpr SquareTable build(EntryOf entryOf) {
    SquareTable table;
    for (const Square square : allSquares) table[square] = entryOf(square);
    return table;
  }

  constexpr const Entry& operator[](Square square) const { return entries[square.index()]; }
  constexpr Entry& operator[](Square square) { return entries[square.index()]; }

  bool operator==(const SquareTable&) const = default;
};

// ---- Pieces

/// A piece code. A square may hold any byte, but only the named codes are pieces.
using Piece = std::uint8_t;

inline constexpr Piece noPiece = 0;
inline constexpr Piece wP = 1, wN = 2, wB = 3, wR = 4, wQ = 5, wK = 6;
inline constexpr Piece bP = 11, bN = 12, bB = 13, bR = 14, bQ = 15, bK = 16;

/// The letter of each piece code.
inline constexpr std::string_view pieceLetters = " PNBRQK    pnbrqk";

/// What a colour adds to the code of a white piece. Colours are flags, true for white.
constexpr Piece colourOffset(bool white) { return white ? 0 : bP - wP; }

/// The piece of a colour that is of the same kind as `whitePiece`.
constexpr Piece ofColour(bool white, Piece whitePiece) {
  return static_cast<Piece>(whitePiece + colourOffset(white));
}

/// Holds for every code below black's, the empty square included.
constexpr bool isWhitePiece(Piece piece) { return piece < colourOffset(false); }

constexpr bool isPawn(Piece piece) { return piece == wP || piece == bP; }
constexpr bool isKing(Piece piece) { return piece == wK || piece == bK; }

/// Kings are never capturable.
constexpr bool isCapturableWhite(Piece piece) { return piece >= wP && piece < wK; }
constexpr bool isCapturableBlack(Piece piece) { return piece >= bP && piece < bK; }

// ---- Moves and boards

/// Castling is the king's move of two files; en passant is the pawn's move to the passed square.
struct Move {
  Piece piece = noPiece;  ///< What stands on `to` afterwards, so the new piece of a promotion.
  Coord from;
  Coord to;

  auto operator<=>(const Move&) const = default;
};

using SquareArray = SquareTable<Piece>;

/// One position. Nothing checks that its fields agree, or that play could reach it.
struct Board {
  SquareArray pieceArray;
  bool isEnded;    ///< Carried along by `doMove`; nothing sets it.
  bool whoseTurn;  ///< True when white is to move.
  bool canWhiteCastleWest;
  bool canWhiteCastleEast;
  bool canBlackCastleWest;
  bool canBlackCastleEast;
  std::optional<Coord> canDoEnpassantAt;  ///< The square that a double step has just passed over.
  Coord whiteKingAt;
  Coord blackKingAt;

  bool operator==(const Board&) const = default;
};

/// The squares on which the kings start.
inline constexpr Coord whiteKingHome{4, 7};
inline constexpr Coord blackKingHome{4, 0};

/// A board before any move: white to move, every castling right, no en-passant square.
constexpr Board freshBoard(const SquareArray& pieces, Coord whiteKingAt, Coord blackKingAt) {
  return {.pieceArray = pieces,
          .isEnded = false,
          .whoseTurn = true,
          .canWhiteCastleWest = true,
          .canWhiteCastleEast = true,
          .canBlackCastleWest = true,
          .canBlackCastleEast = true,
          .canDoEnpassantAt = std::nullopt,
          .whiteKingAt = whiteKingAt,
          .blackKingAt = blackKingAt};
}

inline constexpr SquareArray startingBoard_array{{
    bR, bP, 0, 0, 0, 0, wP, wR,  // file a, from rank 8 to rank 1
    bN, bP, 0, 0, 0, 0, wP, wN,  // b
    bB, bP, 0, 0, 0, 0, wP, wB,  // c
    bQ, bP, 0, 0, 0, 0, wP, wQ,  // d
    bK, bP, 0, 0, 0, 0, wP, wK,  // e
    bB, bP, 0, 0, 0, 0, wP, wB,  // f
    bN, bP, 0, 0, 0, 0, wP, wN,  // g
    bR, bP, 0, 0, 0, 0, wP, wR,  // h
}};
inline constexpr Board startingBoard =
    freshBoard(startingBoard_array, whiteKingHome, blackKingHome);

/// Not blank: each square holds its own index, 0 on a8 to 63 on h1.
inline constexpr SquareArray emptyBoard_array =
    SquareArray::build([](Square square) { return static_cast<Piece>(square.index()); });
inline constexpr Board emptyBoard = freshBoard(emptyBoard_array, whiteKingHome, blackKingHome);

}  // namespace veltrik
