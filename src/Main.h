// Main: the engine's driver. It reads commands, acts on them, replies and keeps the log.
#pragma once

#include <cstdint>
#include <fstream>

#include "Chess.h"
#include "MainSearch.h"

namespace veltrik {

/// The iterations of a plain "go".
inline constexpr std::int32_t searchDepth = 2;

/// All that the engine remembers between commands. Only the command thread touches it, except for
/// the cell.
struct InnerState {
  bool runningState = true;   ///< Cleared by "quit".
  SearchResultCell aiResult;  ///< Before `aiThread`, which stores into it, so as to outlive it.
  SearchThread aiThread;      ///< Idle unless a "go infinite" is under way.
  Board aiBoard = startingBoard;
  std::ofstream logFile;  ///< Every line received, behind a ">", and every reply.
};

/// Creates or empties "chess.log" in the working directory. Failing to is a fatal error.
std::ofstream openLog();

/// Logs and obeys the lines of standard input until "quit". The end of input, a failed write and
/// a malformed position are fatal errors.
void mainLoop(InnerState& state);

/// Ends the background search, if there is one, without waiting for it.
void cancelSearch(InnerState& state);

}  // namespace veltrik
