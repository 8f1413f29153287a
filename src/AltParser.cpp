/*
 * Builds the character and text parsers of the library and the text forms of its errors and
 * status. Single-character parsers go through satisfy, which takes a test and the wording for a
 * failure. A parser that doesn't match hands back the status it was given, which is what lets
 * alternatives start from the same place.
 */
#include "AltParser.h"

namespace veltrik::parsing {
namespace {

Text quoted(TextView text) { return U'`' + Text(text) + U'\''; }

/// One character that passes the test.
template <class Test>
Parser<char32_t> satisfy(Test test, Text expected) {
  return {[test, expected = std::move(expected)](ParserStatus start) -> StepResult<char32_t> {
    const TextView input = start.parserRest;
    // The empty test must come first, because front() needs at least one character.
    if (input.empty() || !test(input.front())) return {start, Failure{expected}};
    return {{input.substr(1)}, input.front()};
  }};
}

auto isIn(TextView set) {
  // The set is copied, since the parser can outlive the text that the view refers to.
  return [set = Text(set)](char32_t character) { return set.find(character) != Text::npos; };
}

}  // namespace

Parser<char32_t> char_(char32_t wanted) {
  return satisfy([wanted](char32_t character) { return character == wanted; },
                 {U'`', wanted, U'`'});
}

Parser<Text> string(TextView wanted) {
  return {[text = Text(wanted), expected = quoted(wanted)](ParserStatus start) -> StepResult<Text> {
    // An empty `wanted` matches anywhere and consumes nothing.
    if (!start.parserRest.starts_with(text)) return {start, Failure{expected}};
    return {{start.parserRest.substr(text.size())}, text};
  }};
}

Parser<char32_t> oneOf(TextView set) {
  if (set.empty()) return fail<char32_t>("Calling oneOf with empty argument");
  if (set.size() == 1) return char_(set.front());
  return satisfy(isIn(set), U"any of " + quoted(set));
}

Parser<char32_t> noneOf(TextView set) {
  return satisfy(std::not_fn(isIn(set)), U"any char except " + quoted(set));
}

Text show(const ParseError& error, int /*precedence*/) {
  const std::string position = std::to_string(error.errorPosition);
  return error.errorSource + U':' + Text(position.begin(), position.end()) + U": expected " +
         error.errorExpected;
}

std::string show(ParserStatus status, int precedence) {
  return parenthesiseField(precedence,
                           "ParserStatus {parserRest = " + showText(status.parserRest) + '}');
}

}  // namespace veltrik::parsing
