// Fatal: the one error that a violated precondition raises.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace veltrik {

/// Ends the process when it reaches the top of the command thread, and only the search when it
/// reaches the top of the search thread. The message is a single line.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Raises the fatal error for an index outside an array or a table.
[[noreturn]] inline void failIndex() { throw FatalError("Error in array index"); }

/// The entry of a table; an index past its end is a fatal error.
template <class Table>
constexpr auto entryAt(const Table& table, std::size_t index) {
  if (index >= table.size()) failIndex();
  return table[index];
}

}  // namespace veltrik
