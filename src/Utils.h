// Utils: small generic helpers for lists and numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

#include "Fatal.h"

namespace veltrik {

/// The element with the greatest key, the earliest of equals. A NaN key neither wins against an
/// earlier element nor loses to a later one. An empty sequence is a fatal error.
template <class KeyOf, class Elements>
auto maxBy(KeyOf keyOf, const Elements& elements) {
  auto best = std::begin(elements);
  if (best == std::end(elements)) {
    throw FatalError(R"(src\Utils:(25,1)-(29,23): Non-exhaustive patterns in function maxBy)");
  }
  auto bestKey = keyOf(*best);
  for (auto next = std::next(best); next != std::end(elements); ++next) {
    if (auto key = keyOf(*next); key > bestKey) {
      best = next;
      bestKey = std::move(key);
    }
  }
  return *best;
}

/// `maxBy`, or none for an empty sequence.
template <class KeyOf, class Elements>
auto maybeMaxBy(KeyOf keyOf, const Elements& elements) {
  return std::empty(elements) ? std::nullopt : std::optional(maxBy(keyOf, elements));
}

/// Applies the function `count` times in a row. A negative count is a fatal error.
template <class Function, class Value>
Value applyTimes(Function function, std::int32_t count, Value value) {
  if (count < 0) throw FatalError("a function can't be applied a negative number of times");
  for (; count > 0; --count) value = function(std::move(value));
  return value;
}

/// Function application with the value first.
template <class Value, class Function>
decltype(auto) pipeInto(Value&& value, Function&& function) {
  return std::invoke(std::forward<Function>(function), std::forward<Value>(value));
}

template <class Number>
constexpr Number negIf(bool flag, Number number) {
  return flag ? -number : number;
}

/// With a colour as the flag, this turns white's view of a score into that colour's.
template <class Number>
constexpr Number negUnless(bool flag, Number number) {
  return negIf(!flag, number);
}

/// A mean in the making. Numbers are summed strictly in the order in which they are added.
struct Tally {
  double sum = 0.0;
  double count = 0.0;

  constexpr void add(double number) {
    sum += number;
    count += 1.0;
  }

  /// NaN for no numbers.
  constexpr double mean() const { return sum / count; }
};

/// Carries on a tally of `count` numbers that add up to `sum`.
constexpr Tally avgPrime(std::span<const double> numbers, double sum, double count) {
  Tally tally{sum, count};
  for (const double number : numbers) tally.add(number);
  return tally;
}

/// The mean; NaN for no numbers.
constexpr double avg(std::span<const double> numbers) { return avgPrime(numbers, 0.0, 0.0).mean(); }

}  // namespace veltrik
