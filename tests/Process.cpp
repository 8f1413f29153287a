/*
 * Runs a shell command in a new temporary folder, with its three standard streams tied to pipes
 * that the test reads and writes. Construction forks and then closes the parent's copies of the
 * child's ends, so reading to the end can finish once the child is gone. Reads collect bytes in a
 * buffer that hands out lines, and a long silence throws. Finishing closes the input, drains the
 * output, reaps the child and clears its id, after which destruction has no process left to kill.
 */
#include "Process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

namespace veltrik {
namespace {

/// Only there to turn a hang into a failure; no test comes near it.
constexpr std::chrono::milliseconds longestSilence = std::chrono::minutes(2);

// The call must be written inside the argument, so that nothing runs between its failure and the
// reading of errno.
void require(bool succeeded, const char* call) {
  if (!succeeded) throw std::system_error(errno, std::generic_category(), call);
}

// The value -1 marks a closed end, so closing again in the destructor can't hit a descriptor
// number that has been reused.
void closeOnce(int& descriptor) {
  if (descriptor != -1) ::close(std::exchange(descriptor, -1));
}

std::filesystem::path makeTemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "veltrik-XXXXXX";
  require(::mkdtemp(path.data()) != nullptr, "mkdtemp");
  return path;
}

}  // namespace

Pipe::Pipe() {
  std::array<int, 2> ends{};
  // Close-on-exec drops the original ends in the child, while the copies made by dup2 survive.
  // Otherwise the child would hold a write end of its own input and never see it end.
  require(::pipe2(ends.data(), O_CLOEXEC) == 0, "pipe2");
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
}

Pipe::~Pipe() {
  closeReadEnd();
  closeWriteEnd();
}

void Pipe::closeReadEnd() { closeOnce(readEnd_); }
void Pipe::closeWriteEnd() { closeOnce(writeEnd_); }

void Pipe::write(std::string_view bytes) const {
  while (!bytes.empty()) {
    const ssize_t written = ::write(writeEnd_, bytes.data(), bytes.size());
    // This error can only be seen because the constructor of Process ignores SIGPIPE, which would
    // otherwise kill the tests.
    if (written == -1 && errno == EPIPE) return;
    require(written != -1, "write");
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool Pipe::readMore() {
  if (readEnd_ == -1) return false;
  pollfd readable{.fd = readEnd_, .events = POLLIN, .revents = 0};
  if (::poll(&readable, 1, static_cast<int>(longestSilence.count())) == 0) {
    throw std::runtime_error("no output came");
  }
  std::array<char, 4096> bytes{};
  const ssize_t count = ::read(readEnd_, bytes.data(), bytes.size());
  require(count != -1, "read");
  unread_.append(bytes.data(), static_cast<std::size_t>(count));
  // Zero bytes mean that every write end is closed.
  return count > 0;
}

std::string Pipe::readLine() {
  // One read may bring several lines or part of one; what follows the line end stays buffered for
  // the next call.
  while (unread_.find('\n') == std::string::npos) {
    if (!readMore()) throw std::runtime_error("the output ended before a line came");
  }
  std::string line = unread_.substr(0, unread_.find('\n'));
  unread_.erase(0, line.size() + 1);
  return line;
}

std::string Pipe::readToEnd() {
  while (readMore()) {
  }
  return std::exchange(unread_, {});
}

void Pipe::awaitFull(int lineLength) const {
  // The kernel never splits a short write between two pages.
  const int pageSize = ::getpagesize();
  const int pages = ::fcntl(readEnd_, F_GETPIPE_SZ) / pageSize;
  // Once full, every page has less than one line free. With 16 pages of 4096 bytes and lines of
  // 100, each page takes 40 lines, so 64000 bytes are held, just above the limit of 63936.
  const int fullAt = pages * (pageSize - lineLength);
  const auto deadline = std::chrono::steady_clock::now() + longestSilence;
  for (int held = 0; held <= fullAt; std::this_thread::yield()) {
    require(::ioctl(readEnd_, FIONREAD, &held) == 0, "ioctl");
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("it never filled");
  }
}

Process::Process(const std::string& command) : folder_(makeTemporaryFolder()) {
  std::signal(SIGPIPE, SIG_IGN);
  const pid_t id = ::fork();
  require(id != -1, "fork");
  if (id == 0) {
    // An ignored signal stays ignored across exec, so the child restores the default first.
    std::signal(SIGPIPE, SIG_DFL);
    ::dup2(input.readEnd(), STDIN_FILENO);
    ::dup2(output.writeEnd(), STDOUT_FILENO);
    ::dup2(errors.writeEnd(), STDERR_FILENO);
    if (::chdir(folder_.c_str()) == 0) ::execlp("sh", "sh", "-c", command.c_str(), nullptr);
    // Reached only if chdir or exec failed; the forked copy must not go on running the tests.
    std::abort();
  }
  id_ = id;
  input.closeReadEnd();
  output.closeWriteEnd();
  errors.closeWriteEnd();
}

Process::~Process() {
  if (id_) {
    ::kill(*id_, SIGKILL);
    ::waitpid(*id_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

Ending Process::finish() {
  input.closeWriteEnd();
  // Draining comes before waiting, because a child blocked on a full output pipe would never exit.
  std::string restOfOutput = output.readToEnd();
  int status = 0;
  rusage usage{};
  require(::wait4(id_.value(), &status, 0, &usage) != -1, "wait4");
  id_.reset();
  // An exit with status 3 gives 3, and death by SIGKILL gives -9.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), std::move(restOfOutput),
          errors.readToEnd(), usage.ru_maxrss};
}

std::string Process::readFile(const std::string& name) const {
  std::ostringstream content;
  // A file that can't be opened yields an empty string.
  content << std::ifstream(folder_ / name).rdbuf();
  return content.str();
}

}  // namespace veltrik
