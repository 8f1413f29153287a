/*
 * Plays parsed UCI moves on boards and writes moves back as UCI or PGN text. A position becomes a
 * board first; each move is then converted against the board that its predecessors left, and
 * played to give the next board. The PGN path takes the same steps but also words each move before
 * playing it. Unknown files, ranks without a row and null moves end in a FatalError.
 */
#include "Uci2Chess.h"

#include <limits>
#include <string_view>

#include "FEN.h"

namespace veltrik {
namespace {

// Indexed by piece: 1 to 6 and 11 to 16 both give "pnbrqk", since UCI writes promotions of either
// colour in lower case. The spaces keep the later letters at their indices.
constexpr std::string_view uciPieceLetters = " pnbrqk    pnbrqk";

/// Only ASCII means anything in a position, so every other character may as well be a "?".
char toAscii(char32_t character) {
  constexpr char32_t lastAscii = 127;
  return character <= lastAscii ? static_cast<char>(character) : '?';
}

std::string toAscii(TextView text) {
  std::string ascii;
  for (const char32_t character : text) ascii += toAscii(character);
  return ascii;
}

/// Rank 0 has a row, just below the board; it fails only when its square is used.
std::uint8_t rowOfRank(std::int32_t rank) {
  // Rows count down from the top: on a board of eight, rank 8 is row 0, rank 0 is row 8, and rank
  // 9 gives -1 and throws. The 64-bit subtraction can't overflow for any 32-bit rank.
  const std::int64_t row = std::int64_t{boardSize} - rank;
  if (row < 0 || row > std::numeric_limits<std::uint8_t>::max()) {
    throw FatalError("there is no rank " + std::to_string(rank));
  }
  return static_cast<std::uint8_t>(row);
}

// The letter is lower case for both colours, so the colour must come from the caller. Letters
// outside the grammar's "qrnb" give noPiece.
Piece promotedPiece(bool white, char32_t letter) {
  switch (letter) {
    case 'q': return ofColour(white, wQ);
    case 'r': return ofColour(white, wR);
    case 'b': return ofColour(white, wB);
    case 'n': return ofColour(white, wN);
    default: return noPiece;
  }
}

// Serves both coordinate structs, which share these four field names. The caller must fill in the
// piece.
template <class CoordinateMove>
Move withoutPiece(const CoordinateMove& move) {
  return {noPiece,
          {columnCharToWord(move.fromFile), rowOfRank(move.fromRank)},
          {columnCharToWord(move.toFile), rowOfRank(move.toRank)}};
}

std::string squareToUci(Coord coord) {
  return {entryAt(fileLetters, coord.x), entryAt(rankDigits, coord.y)};
}

}  // namespace

Board convertPosition(const UciPos& source) {
  const auto* fen = std::get_if<UciFen>(&source);
  if (fen == nullptr) return startingBoard;
  return splitFenToBoard(toAscii(fen->placement), toAscii(fen->sideToMove), toAscii(fen->castling),
                         toAscii(fen->enPassant), toAscii(fen->halfMoveClock),
                         toAscii(fen->moveNumber));
}

std::uint8_t columnCharToWord(char32_t letter) {
  const std::size_t column = fileLetters.find(toAscii(letter));
  if (column == std::string_view::npos) {
    // The message shows the letter as it was given, not the "?" that toAscii may have put in its
    // place.
    throw FatalError("there is no file " + showCharacter(letter));
  }
  return static_cast<std::uint8_t>(column);
}

Move convertMove(const Board& board, const UciMove& move) {
  if (const auto* normal = std::get_if<UciNormalMove>(&move)) {
    Move converted = withoutPiece(*normal);
    converted.piece = getPiece(converted.from, board);
    return converted;
  }
  if (const auto* promotion = std::get_if<UciPromotionMove>(&move)) {
    Move converted = withoutPiece(*promotion);
    // The piece is the one promoted to, not the pawn. moveToUci recognises a promotion by this
    // difference.
    converted.piece = promotedPiece(board.whoseTurn, promotion->promotion);
    return converted;
  }
  throw FatalError("NULL MOVE");
}

Board runUciPosition(const UciPos& source, std::span<const UciMove> moves) {
  Board board = convertPosition(source);
  // Each move needs the board so far: in "e2e4 e4e5" the second finds its pawn on e4 only once the
  // first is played.
  for (const UciMove& move : moves) board = doMove(convertMove(board, move), board);
  return board;
}

Board runUciPositionPrime(const UciQuery& query) {
  const auto* position = std::get_if<UciPosition>(&query);
  if (position == nullptr) {
    throw FatalError(R"(src\Uci2Chess:(12,1)-(14,30)|function runUciPosition')");
  }
  return runUciPosition(position->source, position->moves);
}

std::string moveToUci(Move move, const Board& board) {
  std::string text = squareToUci(move.from) + squareToUci(move.to);
  // For e7e8q the queen differs from the pawn on e7, so "q" is added. With the board after the
  // move, the from square would no longer hold the piece, and an ordinary move would get a letter
  // too.
  if (move.piece != getPiece(move.from, board)) text += entryAt(uciPieceLetters, move.piece);
  return text;
}

std::string uciMovesToPgn(TextView moves) {
  return uciMovesToPgn_helper(1, startingBoard, parseUciMoves(moves));
}

std::string uciMovesToPgn_helper(std::int64_t moveNumber, Board board,
                                 std::span<const UciMove> moves) {
  std::string text;
  bool opensPair = true;
  for (const UciMove& uciMove : moves) {
    const Move move = convertMove(board, uciMove);
    if (opensPair) {
      // The number rises once per pair: the first two moves share "1. " and the third gets "2. ".
      text += std::to_string(moveNumber++) + ". " + showMoveInContext(board, move);
    } else {
      text += ' ' + showMoveInContext(board, move) + ' ';
    }
    opensPair = !opensPair;
    // Must come last, since convertMove and showMoveInContext need the board before the move.
    board = doMove(move, board);
  }
  return text;
}

}  // namespace veltrik
