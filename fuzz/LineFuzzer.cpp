// Takes any bytes the way of a command: parsing, text form, conversion, moves and evaluation.
#include <algorithm>
#include <clocale>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "IterDeep.h"
#include "UCI.h"
#include "Uci2Chess.h"

namespace veltrik {
namespace {

void require(bool holds) {
  if (!holds) std::abort();
}

bool isPrintableAscii(char character) { return character >= ' ' && character <= '~'; }

/// None for a malformed position, which must be refused with a message of one line.
std::optional<Board> boardOf(const UciPosition& position) {
  try {
    return runUciPosition(position.source, position.moves);
  } catch (const FatalError& error) {
    require(std::ranges::all_of(std::string_view(error.what()), isPrintableAscii));
    return std::nullopt;
  }
}

void takeLine(std::string_view bytes) {
  const UciQuery query = parseUciQuery(decodeBytes(bytes));
  require(std::ranges::all_of(show(query), isPrintableAscii));

  const auto* position = std::get_if<UciPosition>(&query);
  const std::optional<Board> board = position != nullptr ? boardOf(*position) : std::nullopt;
  if (!board) return;

  // From here on even a fatal error is a finding: a board that was accepted can be searched.
  const GameTree tree = createInitialTree(*board);
  const std::optional<Move> best = pickBestMoveFromTree(board->whoseTurn, tree);
  require(best.has_value() == hasLegalMove(*board));
  if (!best) return;

  // The reply must read back as the move that was meant.
  const std::vector<UciMove> reply = parseUciMoves(decodeBytes(moveToUci(*best, *board)));
  require(reply.size() == 1 && convertMove(*board, reply.front()) == *best);
}

}  // namespace
}  // namespace veltrik

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  veltrik::takeLine({reinterpret_cast<const char*>(data), size});
  return 0;
}
