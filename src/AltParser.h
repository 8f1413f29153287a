// AltParser: a small library of backtracking parser combinators.
//
// It rests on one rule: a parser that fails consumes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "Fatal.h"
#include "Text.h"

namespace veltrik::parsing {

// ---- Parsers and their results

/// The input that is not yet consumed. It refers to the text that was given to `parse`.
struct ParserStatus {
  TextView parserRest;
};

struct Failure {
  Text expected;
};

template <class A>
using Outcome = std::variant<Failure, A>;

template <class A>
struct StepResult {
  ParserStatus status;
  Outcome<A> outcome;

  bool succeeded() const { return !std::holds_alternative<Failure>(outcome); }
  Failure takeFailure() { return std::get<Failure>(std::move(outcome)); }
};

/// A parser of values of type A.
template <class A>
struct Parser {
  std::function<StepResult<A>(ParserStatus)> applyParser;
};

struct ParseError {
  Text errorSource;
  std::int32_t errorPosition;  ///< The characters consumed, which is none if the rule is kept.
  Text errorExpected;
};

/// The value of a success. A failure is a fatal error.
template <class A>
A fromRight(Outcome<A> outcome) {
  if (A* value = std::get_if<A>(&outcome)) return std::move(*value);
  throw FatalError(R"(src\AltParser:26:1-23|function fromRight)");
}

/// Runs a parser from the start of the input. Whatever it leaves over is ignored.
template <class A>
std::variant<ParseError, A> parse(const Parser<A>& parser, TextView sourceName, TextView input) {
  StepResult<A> step = parser.applyParser({input});
  if (step.succeeded()) return fromRight(std::move(step.outcome));
  const auto position = static_cast<std::int32_t>(input.size() - step.status.parserRest.size());
  return ParseError{Text(sourceName), position, step.takeFailure().expected};
}

// ---- Combining parsers

/// Consumes nothing and yields the value.
template <class A>
Parser<A> return_(A value) {
  return {[value = std::move(value)](ParserStatus start) { return StepResult<A>{start, value}; }};
}

/// Raises a fatal error when it is applied. No alternative recovers from it.
template <class A>
Parser<A> fail(std::string message) {
  return {[message = std::move(message)](ParserStatus /*start*/) -> StepResult<A> {
    throw FatalError(message);
  }};
}

/// The parser itself, since every parser backtracks already.
template <class A>
Parser<A> try_(Parser<A> parser) {
  return parser;
}

namespace detail {

/// Applies the parser, then `proceed(value, status)`. If either fails, nothing is consumed.
template <class A, class Proceed>
auto andThen(const Parser<A>& parser, ParserStatus start, const Proceed& proceed) {
  using Result = std::invoke_result_t<Proceed, A, ParserStatus>;
  StepResult<A> first = parser.applyParser(start);
  if (!first.succeeded()) return Result{start, first.takeFailure()};
  Result second = proceed(fromRight(std::move(first.outcome)), first.status);
  if (!second.succeeded()) second.status = start;
  return second;
}

/// Applies the parsers in turn, giving each value to `build` as its next argument.
template <class B, class Build>
StepResult<B> applyInTurn(ParserStatus start, const Build& build) {
  return {start, build()};
}

template <class B, class Build, class A, class... Rest>
StepResult<B> applyInTurn(ParserStatus start, const Build& build, const Parser<A>& first,
                          const Parser<Rest>&... rest) {
  return andThen(first, start, [&](A value, ParserStatus next) {
    const auto buildWithValue = [&](Rest... others) {
      return build(std::move(value), std::move(others)...);
    };
    return applyInTurn<B>(next, buildWithValue, rest...);
  });
}

}  // namespace detail

/// Runs the parser, then the parser that `makeNext` makes of its value.
template <class A, class MakeNext>
auto operator>>=(Parser<A> parser, MakeNext makeNext) -> std::invoke_result_t<MakeNext, A> {
  return {[parser = std::move(parser), makeNext](ParserStatus start) {
    return detail::andThen(parser, start, [&](A value, ParserStatus next) {
      return makeNext(std::move(value)).applyParser(next);
    });
  }};
}

/// Runs one or more parsers in turn and yields `build` of their values.
template <class Build, class... A>
auto fmap(Build build, Parser<A>... parsers) {
  using B = std::invoke_result_t<Build, A...>;
  return Parser<B>{[build, ... parsers = std::move(parsers)](ParserStatus start) {
    return detail::applyInTurn<B>(start, build, parsers...);
  }};
}

/// Runs both in turn and keeps the second value.
template <class A, class B>
Parser<B> operator>>(Parser<A> first, Parser<B> second) {
  return fmap([](const A& /*dropped*/, B kept) { return kept; }, std::move(first),
              std::move(second));
}

/// Runs the parser and yields `value` in place of its own.
template <class B, class A>
Parser<B> replaceValue(B value, Parser<A> parser) {
  return std::move(parser) >> return_(std::move(value));
}

/// The first parser or, if that fails, the second.
template <class A>
Parser<A> operator|(Parser<A> first, Parser<A> second) {
  return {[first = std::move(first), second = std::move(second)](ParserStatus start) {
    StepResult<A> firstStep = first.applyParser(start);
    if (firstStep.succeeded()) return firstStep;
    StepResult<A> secondStep = second.applyParser(start);
    if (secondStep.succeeded()) return secondStep;
    return StepResult<A>{start, Failure{firstStep.takeFailure().expected + U" or " +
                                        secondStep.takeFailure().expected}};
  }};
}

/// The parser, reporting `expected` when it fails.
template <class A>
Parser<A> liftError(TextView expected, Parser<A> parser) {
  return {[expected = Text(expected), parser = std::move(parser)](ParserStatus start) {
    StepResult<A> step = parser.applyParser(start);
    if (!step.succeeded()) step.outcome = Failure{expected};
    return step;
  }};
}

// ---- Repetition

/// A list of characters is a text.
template <class A>
using ListOf = std::conditional_t<std::is_same_v<A, char32_t>, Text, std::vector<A>>;

/// Repeats the parser until it fails or consumes nothing. It never fails.
template <class A>
Parser<ListOf<A>> many(Parser<A> parser) {
  return {[parser = std::move(parser)](ParserStatus status) {
    ListOf<A> values;
    for (;;) {
      StepResult<A> step = parser.applyParser(status);
      if (!step.succeeded() || step.status.parserRest.size() == status.parserRest.size()) break;
      status = step.status;
      values.push_back(fromRight(std::move(step.outcome)));
    }
    return StepResult<ListOf<A>>{status, std::move(values)};
  }};
}

/// Like `many`, but the parser must succeed at least once.
template <class A>
Parser<ListOf<A>> many1(const Parser<A>& parser) {
  const auto prepend = [](A first, ListOf<A> rest) {
    rest.insert(rest.begin(), std::move(first));
    return rest;
  };
  return fmap(prepend, parser, many(parser));
}

/// The parser's value, or none where it fails.
template <class A>
Parser<std::optional<A>> optionMaybe(Parser<A> parser) {
  return fmap([](A value) { return std::optional<A>(std::move(value)); }, std::move(parser)) |
         return_(std::optional<A>());
}

// ---- Characters

Parser<char32_t> char_(char32_t wanted);

/// Matches a prefix of the input.
Parser<Text> string(TextView wanted);

/// An empty set is a fatal error when the parser is applied.
Parser<char32_t> oneOf(TextView set);
Parser<char32_t> noneOf(TextView set);

// Inline, so that they are built before the constant parsers of any grammar that includes them.

inline const Parser<char32_t> anyChar = liftError(U"any char", noneOf(U""));
inline const Parser<char32_t> digit = oneOf(U"1234567890");

/// Zero or more spaces. A tab is no space.
inline const Parser<Text> spaces = many(char_(' '));

inline const Parser<std::monostate> eof{[](ParserStatus start) -> StepResult<std::monostate> {
  if (start.parserRest.empty()) return {start, std::monostate()};
  return {start, Failure{U"end of file"}};
}};

// ---- Text forms (`showList` writes a list of either)

/// "source:0: expected ...", never parenthesised.
Text show(const ParseError& error, int precedence = topPrecedence);

std::string show(ParserStatus status, int precedence = topPrecedence);

}  // namespace veltrik::parsing
