/*
 * Checks the parser combinators by applying them to short inputs. A success is judged by its value
 * and the unread rest, a failure by its expected-text and by the input being handed back whole,
 * which is what lets an alternative start from the same place. Misuse is checked through parse,
 * where it must surface as a fatal error.
 */
#include "AltParser.h"

#include "Notation.h"

namespace veltrik::parsing {
namespace {

// type_identity_t keeps the value out of type deduction, so the parser alone fixes the type and a
// call can pass {4, 2} or std::nullopt.
template <class A>
void expectSuccess(const Parser<A>& parser, TextView input, const std::type_identity_t<A>& value,
                   TextView rest) {
  const StepResult<A> step = parser.applyParser({input});
  // ASSERT_TRUE leaves this helper on failure. Otherwise fromRight would run on a failed outcome,
  // which is a fatal error.
  ASSERT_TRUE(step.succeeded()) << showText(input);
  EXPECT_EQ(fromRight(step.outcome), value);
  EXPECT_EQ(showText(step.status.parserRest), showText(rest));
}

/// The parser fails with this expected-text, and consumes nothing.
template <class A>
void expectFailure(const Parser<A>& parser, TextView input, TextView expected) {
  StepResult<A> step = parser.applyParser({input});
  ASSERT_FALSE(step.succeeded()) << showText(input);
  EXPECT_EQ(showText(step.takeFailure().expected), showText(expected));
  EXPECT_EQ(showText(step.status.parserRest), showText(input));
}

TEST(Parsers, ReadCharacters) {
  expectSuccess(anyChar, U"go", 'g', U"o");
  expectSuccess(digit, U"09", '0', U"9");
  expectSuccess(noneOf(U" "), U"e2", 'e', U"2");
  expectSuccess(string(U"uci"), U"ucinewgame", U"uci", U"newgame");
  expectSuccess(string(U""), U"", U"", U"");
  // The tab ends the run, so the blank behind it stays unread as well.
  expectSuccess(spaces, U"  \t ", U"  ", U"\t ");
  expectSuccess(eof, U"", {}, U"");
}

TEST(Parsers, SayWhatTheyExpected) {
  expectFailure(anyChar, U"", U"any char");
  expectFailure(char_('a'), U"go", U"`a`");
  expectFailure(string(U"uci"), U"uc", U"`uci'");
  expectFailure(oneOf(U"q"), U"x", U"`q`");
  expectFailure(digit, U"x", U"any of `1234567890'");
  expectFailure(noneOf(U" "), U" x", U"any char except ` '");
  expectFailure(eof, U" ", U"end of file");
  // The expected-texts of failed alternatives are joined with "or", in the order tried.
  expectFailure(char_('a') | char_('b') | try_(char_('c')), U"x", U"`a` or `b` or `c`");
  expectFailure(liftError(U"a rank", digit), U"x", U"a rank");
}

// In doubled, the character read first becomes the one that char_ must find next, so "aab" matches
// and "abb" fails at its second character.
TEST(Parsers, ASequenceThatFailsHalfwayBacktracks) {
  const Parser<char32_t> doubled = anyChar >>= char_;
  expectSuccess(doubled, U"aab", 'a', U"b");
  expectFailure(doubled, U"abb", U"`a`");
  expectFailure(char_('a') >> char_('b'), U"ax", U"`b`");
  // The first alternative reads "a" before it fails at "x", yet anyChar still gets the "a".
  expectSuccess((char_('a') >> char_('b')) | anyChar, U"ax", 'a', U"x");
}

TEST(Parsers, MapAndRepeat) {
  const Parser<int> number = fmap([](char32_t c) { return static_cast<int>(c - '0'); }, digit);
  expectSuccess(many(number), U"42x", {4, 2}, U"x");
  // spaces takes a whole run of blanks at once, so the list has one element, and the repetition
  // must end at "x".
  expectSuccess(many(spaces), U" x", {U" "}, U"x");
  expectSuccess(many1(digit), U"123x", U"123", U"x");
  expectFailure(many1(char_('a')), U"b", U"`a`");
  expectSuccess(optionMaybe(number), U"7", 7, U"");
  expectSuccess(optionMaybe(number), U"x", std::nullopt, U"x");
  expectSuccess(replaceValue(true, digit), U"1x", true, U"x");
}

TEST(Parsers, MisuseIsFatalOnlyWhenReached) {
  expectSuccess(anyChar | fail<char32_t>("boom"), U"a", 'a', U"");
  EXPECT_FATAL(parse(fail<char32_t>("boom") | anyChar, U"", U"a"), "boom");
  // Building the parser with an empty set must not throw, as this line has no guard; the error is
  // due when parse runs it.
  const Parser<char32_t> impossible = oneOf(U"");
  EXPECT_FATAL(parse(impossible, U"", U"a"), "Calling oneOf with empty argument");
  EXPECT_FATAL(fromRight<int>(Failure{}), "src\\AltParser:26:1-23|function fromRight");
}

TEST(Parsers, ErrorsAndStatesHaveTextForms) {
  const auto error = std::get<ParseError>(parse(anyChar >> eof, U"line", U"ab"));
  // showList takes its string type from show, so errors give a UTF-32 list and statuses a narrow
  // one.
  EXPECT_EQ(showList(std::vector{error}), U"[line:0: expected end of file]");
  EXPECT_EQ(showList(std::vector{ParserStatus{U"a\n"}}), R"([ParserStatus {parserRest = "a\n"}])");
  EXPECT_EQ(show(ParserStatus{}, fieldPrecedence), R"((ParserStatus {parserRest = ""}))");
}

}  // namespace
}  // namespace veltrik::parsing
