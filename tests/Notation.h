// Lets tests read as chess: squares as "e4", moves as "e2e4".
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "Chess.h"
#include "Positions.h"
#include "UCI.h"
#include "Uci2Chess.h"

/// Expects a `FatalError` whose message matches.
#define EXPECT_FATAL(expression, message) \
  EXPECT_THAT([&] { static_cast<void>(expression); }, testing::ThrowsMessage<FatalError>(message))

namespace veltrik {

inline constexpr auto indexError = "Error in array index";

inline void PrintTo(Coord coord, std::ostream* stream) { *stream << showCoord(coord); }
inline void PrintTo(Move move, std::ostream* stream) { *stream << showMove(move); }
inline void PrintTo(const Board& board, std::ostream* stream) { *stream << show(board); }

inline Coord at(std::string_view square) {
  return {static_cast<std::uint8_t>(square.at(0) - 'a'),
          static_cast<std::uint8_t>('8' - square.at(1))};
}

/// The board after moves such as "e2e4 e7e5".
inline Board play(Board board, std::string_view moves) {
  for (const UciMove& move : parseUciMoves(decodeBytes(moves))) {
    board = doMove(convertMove(board, move), board);
  }
  return board;
}

/// "e2e3 e2e4".
inline std::string spell(const MoveList& moves, const Board& board) {
  std::string text;
  for (const Move move : moves) {
    if (!text.empty()) text += ' ';
    text += moveToUci(move, board);
  }
  return text;
}

/// "e2e4" or "none".
inline std::string spell(const std::optional<Move>& move, const Board& board) {
  return move ? moveToUci(*move, board) : "none";
}

/// The diagnostic line of an iteration.
inline std::string sizeLine(int leaves) {
  return "info string tree size: " + std::to_string(leaves);
}

}  // namespace veltrik
