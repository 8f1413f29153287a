// Diagnostics: lines on standard error, which many clients never read.
#pragma once

#include <string_view>

namespace veltrik {

/// What to do with a line when standard error is a full pipe.
enum class WhenFull {
  wait,   ///< Block until the line is taken. Only for a thread that nobody waits for.
  giveUp  ///< Allow the reader a moment, then drop the line.
};

/// Writes `lead`, `detail` and a line end in one piece, so that lines from two threads never mix.
/// It needs no heap, and ignores a failed write: there is nowhere left to report one.
void writeDiagnostic(std::string_view lead, std::string_view detail, WhenFull whenFull) noexcept;

}  // namespace veltrik
