// Runs a real program in a temporary folder and talks to it through pipes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace veltrik {

/// Both ends of a pipe. A read that stays silent for minutes throws, so a hang fails its test.
class Pipe {
 public:
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return readEnd_; }
  int writeEnd() const { return writeEnd_; }
  void closeReadEnd();
  void closeWriteEnd();

  /// Writes everything, unless the reader is gone.
  void write(std::string_view bytes) const;

  /// The next line without its line end. Throws if there is none.
  std::string readLine();

  /// Whatever comes until the writer is gone.
  std::string readToEnd();

  /// Waits, without reading, until lines of this length have left no room for another.
  void awaitFull(int lineLength) const;

 private:
  bool readMore();

  int readEnd_ = -1;
  int writeEnd_ = -1;
  std::string unread_;
};

/// How a process ended, and the output that had not been read by then.
struct Ending {
  int status;  ///< The exit status, or minus the signal that killed it.
  std::string output;
  std::string errors;
  long peakKibibytes;
};

class Process {
 public:
  /// Runs a shell command, which should `exec` the program.
  explicit Process(const std::string& command);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void send(std::string_view text) const { input.write(text); }

  /// Closes its input and waits for its end. Standard error is not read until then.
  Ending finish();

  /// The content of a file in its folder.
  std::string readFile(const std::string& name) const;

  Pipe input;
  Pipe output;
  Pipe errors;

 private:
  std::filesystem::path folder_;
  std::optional<pid_t> id_;
};

/// The engine, started after some shell commands that set the scene.
class Engine : public Process {
 public:
  explicit Engine(const std::string& preparation = ":")
      : Process(preparation + " && exec '" VELTRIK_PROGRAM "'") {}

  /// Sends the text and returns the next reply.
  std::string ask(std::string_view text) {
    send(text);
    return output.readLine();
  }
};

/// The next line that doesn't report the size of a tree.
inline std::string readPastDiagnostics(Pipe& pipe) {
  for (;;) {
    if (std::string line = pipe.readLine(); line.find("tree size: ") == std::string::npos)
      return line;
  }
}

/// The "position" line for a FEN record without its counters.
inline std::string positionLine(const std::string& record) {
  return "position fen " + record + " 0 1\n";
}

}  // namespace veltrik
