/*
 * Turns a FEN record into a Board. The record is split at white space into exactly six words; the
 * first is expanded into text rows for boardFromListOfStrings, and the next four steps of state,
 * from side to move to en passant, overwrite that board's defaults. The two counters must be
 * present, but their content is ignored.
 */
#include "FEN.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>

namespace veltrik {
namespace {

constexpr std::size_t fieldCount = 6;

bool containsAny(std::string_view text, std::string_view letters) {
  return text.find_first_of(letters) != std::string_view::npos;
}

// A lone "-" is too short and gives no square; "e3" gives x 4 and y 5, since row 0 is rank 8.
std::optional<Coord> readSquare(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  const std::size_t x = fileLetters.find(text[0]);
  const std::size_t y = rankDigits.find(text[1]);
  if (x == std::string_view::npos || y == std::string_view::npos) return std::nullopt;
  return Coord{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

}  // namespace

std::vector<std::string> splitFenRanks(std::string_view placement) {
  std::vector<std::string> ranks(1);
  for (const char character : placement) {
    if (character == '/') {
      ranks.emplace_back();
    } else if (character >= '1' && character <= '8') {
      // The digit becomes that many spaces, which readPiece takes for empty squares, so "4P3"
      // fills eight characters.
      ranks.back().append(static_cast<std::size_t>(character - '0'), ' ');
    } else {
      ranks.back() += character;
    }
  }
  return ranks;
}

Board splitFenToBoard(std::string_view placement, std::string_view sideToMove,
                      std::string_view castling, std::string_view enPassant,
                      std::string_view /*halfMoveClock*/, std::string_view /*moveNumber*/) {
  Board board = boardFromListOfStrings(splitFenRanks(placement));
  if (sideToMove.empty()) throw FatalError("the FEN record names no side to move");
  board.whoseTurn = sideToMove.front() == 'w' || sideToMove.front() == 'W';
  // Either letter grants the right, upper case for white. The pieces aren't consulted, so a right
  // may stand without its king at home.
  board.canWhiteCastleWest = containsAny(castling, "QA");
  board.canWhiteCastleEast = containsAny(castling, "KH");
  board.canBlackCastleWest = containsAny(castling, "qa");
  board.canBlackCastleEast = containsAny(castling, "kh");
  board.canDoEnpassantAt = readSquare(enPassant);
  return board;
}

Board fenToBoard(std::string_view record) {
  std::istringstream stream{std::string(record)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  if (words.size() != fieldCount) {
    throw FatalError(R"(src\FEN:29:7-66|[board, turn, castling, ep, pliesToDraw, moveNo])");
  }
  return splitFenToBoard(words[0], words[1], words[2], words[3], words[4], words[5]);
}

}  // namespace veltrik
