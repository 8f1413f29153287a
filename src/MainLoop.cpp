// The command loop: reading a line, acting on it, replying.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "IterDeep.h"
#include "Main.h"
#include "Text.h"
#include "UCI.h"
#include "Uci2Chess.h"

namespace veltrik {
namespace {

constexpr const char* logName = "chess.log";

// ---- Lines in and out

std::string readLine() {
  std::string line;
  if (!std::getline(std::cin, line)) {
    throw FatalError(std::string("can't read a line from standard input") +
                     (std::cin.eof() ? ": end of file" : ""));
  }
  // `std::getline` succeeds on a last line without a line feed but sets the end-of-file flag. That
  // line is still obeyed, its carriage return kept, and the next call raises the error.
  const bool endedInLineFeed = !std::cin.eof();
  if (endedInLineFeed && line.ends_with('\r')) line.pop_back();
  return line;
}

void writeLine(std::ostream& stream, std::string_view streamName, std::string_view line) {
  // The flush sends the reply out at once and brings a failed write to light here, not at some
  // later line.
  if (!(stream << line << '\n' << std::flush)) {
    throw FatalError("can't write to " + std::string(streamName));
  }
}

/// The log comes first, so that it already holds any reply that the client has seen.
void respond(std::ostream& logFile, std::string_view reply) {
  writeLine(logFile, logName, reply);
  writeLine(std::cout, "standard output", reply);
}

void respondWithMove(InnerState& state, Move move) {
  // The move is spelt for the board it is played from, so `aiBoard` must not have advanced yet.
  respond(state.logFile, "bestmove " + moveToUci(move, state.aiBoard));
}

// ---- Searching

void playOwnMove(InnerState& state) {
  // Runs on the command thread, so no further line is read until the move is found. Without a
  // legal move there is no reply and the board stays.
  if (const std::optional<Move> move = pickMove(searchDepth, state.aiBoard)) {
    respondWithMove(state, *move);
    state.aiBoard = doMove(*move, state.aiBoard);
  }
}

void startSearch(InnerState& state) { state.aiThread.start(state.aiBoard, state.aiResult); }

void reportBestMove(InnerState& state) {
  // The cell keeps its tree after a search ends, so it may belong to an earlier position. For
  // example, a plain "go" during a "go infinite" advances `aiBoard`, and a "stop" after it then
  // finds a different board and sends no move. Unlike `playOwnMove`, this leaves `aiBoard` as it
  // is.
  const std::optional<SearchResult> result = state.aiResult.load();
  // A move from the tree of another position would be nonsense in this one.
  if (!result || result->board != state.aiBoard) return;
  if (result->bestMove) respondWithMove(state, *result->bestMove);
}

// ---- Commands

void obey(InnerState& state, UciHello) {
  respond(state.logFile, "id name Veltrik 0.1");
  respond(state.logFile, "id author Tessaly");
  respond(state.logFile, "uciok");
}

void obey(InnerState& state, UciDebug) { respond(state.logFile, "uciok"); }

void obey(InnerState& state, UciIsready) { respond(state.logFile, "readyok"); }

void obey(InnerState& /*state*/, const UciSetoption&) {}

void obey(InnerState& state, const UciRegister& command) { respond(state.logFile, show(command)); }

void obey(InnerState& state, UciNewgame) {
  respond(state.logFile, "readyok");
  cancelSearch(state);
  state.aiBoard = startingBoard;
}

void obey(InnerState& state, const UciPosition& position) {
  cancelSearch(state);
  state.aiBoard = runUciPosition(position.source, position.moves);
}

void obey(InnerState& state, const UciGo& go) {
  // Both spellings are compared whole. Any other text, such as one with time limits, gets the
  // fixed `searchDepth`.
  if (go.text == U"infinite" || go.text == U" infinite") {
    startSearch(state);
  } else {
    playOwnMove(state);
  }
}

void obey(InnerState& state, UciStop) {
  // Cancelling first means that nothing more can be stored, so the tree loaded next is the
  // search's last.
  cancelSearch(state);
  reportBestMove(state);
}

void obey(InnerState& state, UciPonderhit command) { respond(state.logFile, show(command)); }

void obey(InnerState& state, UciQuit) {
  cancelSearch(state);
  state.runningState = false;
}

void obey(InnerState& /*state*/, UciInvalid) {}

}  // namespace

std::ofstream openLog() {
  std::ofstream logFile(logName);
  if (!logFile) {
    throw FatalError(std::string("can't create ") + logName + " in the working directory");
  }
  return logFile;
}

void mainLoop(InnerState& state) {
  while (state.runningState) {
    const std::string line = readLine();
    // Logged before parsing, so that a line which raises a fatal error is already in the log.
    writeLine(state.logFile, logName, '>' + line);
    // Overload resolution picks the `obey` for the command's type, so a new kind of command needs
    // its own overload to compile.
    std::visit([&](const auto& command) { obey(state, command); },
               parseUciQuery(decodeBytes(line)));
  }
}

// Only requests the stop. The thread notices at its next check, but the cell already refuses its
// results.
void cancelSearch(InnerState& state) { state.aiThread.cancel(); }

}  // namespace veltrik
