// Uci2Chess: turns UCI positions and moves into boards and moves, and moves back into text.
//
// Nothing here tests legality. What can't be turned into a board or a move is a fatal error.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "Chess.h"
#include "Text.h"
#include "UCI.h"

namespace veltrik {

Board convertPosition(const UciPos& source);

/// The file of a letter from a to h.
std::uint8_t columnCharToWord(char32_t letter);

/// The move as played on the board before it. A promotion takes the colour of the side to move.
/// The null move is a fatal error.
Move convertMove(const Board& board, const UciMove& move);

/// The board after all the moves.
Board runUciPosition(const UciPos& source, std::span<const UciMove> moves);

/// The same for a whole command, which must be a `UciPosition`.
Board runUciPositionPrime(const UciQuery& query);

/// "e2e4" or "e7e8q", given the board before the move.
std::string moveToUci(Move move, const Board& board);

/// "1. e2e4 e7e5 2. Ng1f3" for a text of UCI moves played from the starting position. A complete
/// pair is followed by a space, even the last.
std::string uciMovesToPgn(TextView moves);

/// The same from any board and move number.
std::string uciMovesToPgn_helper(std::int64_t moveNumber, Board board,
                                 std::span<const UciMove> moves);

}  // namespace veltrik
