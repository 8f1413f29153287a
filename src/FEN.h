// FEN: reads a board from Forsyth-Edwards Notation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Chess.h"

namespace veltrik {

/// The ranks of a piece placement, rank 8 first, with each digit 1 to 8 spelt out as spaces.
std::vector<std::string> splitFenRanks(std::string_view placement);

/// The board of a record's six fields. A placement that gives no board and an empty side to move
/// are fatal errors. The rest is lenient: any side but "w" or "W" is black, castling and
/// en-passant text that means nothing is passed over, and the two counters are never looked at.
Board splitFenToBoard(std::string_view placement, std::string_view sideToMove,
                      std::string_view castling, std::string_view enPassant,
                      std::string_view halfMoveClock, std::string_view moveNumber);

/// The board of a whole record, which must have exactly six words.
Board fenToBoard(std::string_view record);

}  // namespace veltrik
