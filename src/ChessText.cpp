// Boards from text rows, and the text forms of squares, moves and boards.
#include <array>
#include <cstddef>

#include "Chess.h"

namespace veltrik {

using namespace chess_detail;

namespace {

constexpr std::string_view castleShortText = "O-O";
constexpr std::string_view castleLongText = "O-O-O";

/// The rows of a text, and the characters of a row, that describe squares.
constexpr std::array<std::size_t, boardSize> rowIndexRange{0, 1, 2, 3, 4, 5, 6, 7};

// Must run before any square is read, because readPiece indexes rows and characters unchecked.
// Anything beyond the eighth row or character is ignored.
void requireEightByEight(std::span<const std::string> rows) {
  if (rows.size() < rowIndexRange.size()) throw FatalError("the board has fewer than eight ranks");
  for (const std::size_t y : rowIndexRange) {
    if (rows[y].size() < rowIndexRange.size()) {
      throw FatalError(std::string("rank ") + rankDigits[y] +
                       " is short: it has fewer than eight squares");
    }
  }
}

Piece readPiece(std::span<const std::string> rows, Coord coord) {
  // A letter's position in pieceLetters is its piece code: 'n' is found at 12, which is bN. Spaces
  // also fill 7 to 10, but find returns the first match, so a space reads as noPiece.
  const std::size_t code = pieceLetters.find(rows[coord.y][coord.x]);
  if (code == std::string_view::npos) {
    throw FatalError("the character for square " + showCoord(coord) + " is no piece letter");
  }
  return static_cast<Piece>(code);
}

char letterOf(Piece piece) { return entryAt(pieceLetters, piece); }

char capitalLetterOf(Piece piece) {
  const char letter = letterOf(piece);
  // Black's codes lie ten above white's, so bN, 12, becomes 2 and gives 'N'.
  return isWhitePiece(piece) ? letter : letterOf(static_cast<Piece>(piece - colourOffset(false)));
}

// Judges by the king, its home square and the landing file alone: white's e1 to g1 matches the
// east wing.
bool isCastling(Move move, const Wing& wing) {
  const Coord home = kingHome(isWhitePiece(move.piece));
  return isKing(move.piece) && move.from == home && move.to == Coord{wing.landingFile, home.y};
}

}  // namespace

Board boardFromListOfStrings(std::span<const std::string> rows) {
  requireEightByEight(rows);
  const auto pieces =
      SquareArray::build([rows](Square square) { return readPiece(rows, square.coord()); });
  const Coord whiteKingAt = getUniquePiecePosition(wK, pieces);
  const Coord blackKingAt = getUniquePiecePosition(bK, pieces);
  return freshBoard(pieces, whiteKingAt, blackKingAt);
}

std::string showCoord(Coord coord) {
  const auto rank = static_cast<std::uint8_t>(boardSize - coord.y);
  return entryAt(fileLetters, coord.x) + std::to_string(rank);
}

std::string showMove(Move move) {
  return letterOf(move.piece) + showCoord(move.from) + '-' + showCoord(move.to);
}

// The board must be the one before the move, since the mover is read from the from-square.
std::string showMoveInContext(const Board& board, Move move) {
  if (isCastling(move, eastWing)) return std::string(castleShortText);
  if (isCastling(move, westWing)) return std::string(castleLongText);

  const Piece mover = getPiece(move.from, board);
  std::string form;
  if (!isPawn(mover)) form += capitalLetterOf(mover);
  form += showCoord(move.from) + showCoord(move.to);
  // The codes differ on a promotion, as in "e7e8=Q". This letter keeps its case, so a black queen
  // shows as 'q'.
  if (move.piece != mover) form += {'=', letterOf(move.piece)};
  return form;
}

std::string show(const Board& board) {
  std::string form = "\n";
  // Squares are stored file by file, so rows need the outer loop to print rank 8 first.
  for (const std::uint8_t y : boardRange) {
    for (const std::uint8_t x : boardRange) form += letterOf(getPiece({x, y}, board));
    form += '\n';
  }
  return form;
}

std::string showsPrec(int /*precedence*/, const Board& board, std::string_view following) {
  return show(board).append(following);
}

}  // namespace veltrik
