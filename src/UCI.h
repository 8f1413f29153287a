// UCI: the commands that a client can send, their grammar and their text forms.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "Text.h"

namespace veltrik {

// ---- Moves and positions, as they were written

/// A file is its letter and a rank the value of its digit, which the grammar lets be 0 or 9.
struct UciNormalMove {
  char32_t fromFile;
  std::int32_t fromRank;
  char32_t toFile;
  std::int32_t toRank;
};

struct UciPromotionMove {
  char32_t fromFile;
  std::int32_t fromRank;
  char32_t toFile;
  std::int32_t toRank;
  char32_t promotion;
};

struct UciNullmove {};

using UciMove = std::variant<UciNormalMove, UciPromotionMove, UciNullmove>;

struct UciStartpos {};

/// Six unexamined words. Those that the line lacks are empty.
struct UciFen {
  Text placement;
  Text sideToMove;
  Text castling;
  Text enPassant;
  Text halfMoveClock;
  Text moveNumber;
};

using UciPos = std::variant<UciStartpos, UciFen>;

// ---- Commands

struct UciHello {};
struct UciDebug {
  bool isOn;
};
struct UciIsready {};
/// The engine has no options, so the grammar leaves both texts empty.
struct UciSetoption {
  Text name;
  Text value;
};
struct UciRegister {
  Text text;
};
struct UciNewgame {};
struct UciPosition {
  UciPos source;
  std::vector<UciMove> moves;
};
struct UciGo {
  Text text;  ///< All that follows "go", a leading space included.
};
struct UciStop {};
struct UciPonderhit {};
struct UciQuit {};
struct UciInvalid {};

using UciQuery = std::variant<UciHello, UciDebug, UciIsready, UciSetoption, UciRegister, UciNewgame,
                              UciPosition, UciGo, UciStop, UciPonderhit, UciQuit, UciInvalid>;

// ---- Grammar

/// The command on a line; `UciInvalid` if there is none. Keywords are matched as prefixes from
/// the first character, and whatever follows a complete command is ignored.
UciQuery parseUciQuery(TextView line);

/// The moves at the start of a text, up to the first thing that is no move.
std::vector<UciMove> parseUciMoves(TextView text);

// ---- Text forms: one line of printable ASCII, such as `UciRegister "later"`

std::string show(const UciQuery& query, int precedence = topPrecedence);
std::string show(const UciPos& source, int precedence = topPrecedence);
std::string show(const UciMove& move, int precedence = topPrecedence);

}  // namespace veltrik
