// The program's entry point.
#include "Main.h"

#include <fcntl.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <ios>

#include "Diagnostics.h"

namespace {

void prepareProcess() {
  // A closed pipe or a file size limit is a failed write, not a death by signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);

  // The log would take the number of a closed standard stream and receive what was meant for it.
  // A read-only placeholder keeps the number taken, and writing to it still fails.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(stream, F_GETFD) == -1) ::open("/dev/null", O_RDONLY);
  }

  std::setlocale(LC_CTYPE, "");
  std::ios::sync_with_stdio(false);
}

int runEngine(veltrik::InnerState& state) {
  try {
    state.logFile = veltrik::openLog();
    veltrik::mainLoop(state);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    veltrik::cancelSearch(state);
    veltrik::writeDiagnostic("veltrik: ", error.what(), veltrik::WhenFull::giveUp);
    return EXIT_FAILURE;
  }
}

}  // namespace

int main() {
  prepareProcess();
  veltrik::InnerState state;
  // Returning would destroy the state, which waits for the search thread and frees its tree.
  std::exit(runEngine(state));
}
