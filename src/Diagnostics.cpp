#include "Diagnostics.h"

#include <poll.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>

namespace veltrik {
namespace {

constexpr int patienceInMilliseconds = 200;

bool awaitRoom() {
  pollfd standardError{.fd = STDERR_FILENO, .events = POLLOUT, .revents = 0};
  return ::poll(&standardError, 1, patienceInMilliseconds) > 0;
}

iovec pieceOf(std::string_view text) { return {const_cast<char*>(text.data()), text.size()}; }

}  // namespace

void writeDiagnostic(std::string_view lead, std::string_view detail, WhenFull whenFull) noexcept {
  if (whenFull == WhenFull::giveUp && !awaitRoom()) return;
  const std::array pieces{pieceOf(lead), pieceOf(detail), pieceOf("\n")};
  // Not through a stream: a blocked writer would hold its lock against the other thread and exit.
  [[maybe_unused]] const auto written = ::writev(STDERR_FILENO, pieces.data(), pieces.size());
}

}  // namespace veltrik
