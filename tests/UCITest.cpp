// The grammar is checked through the text forms, which pins down both.
#include "UCI.h"

#include "Notation.h"

namespace veltrik {
namespace {

struct Reading {
  TextView line;
  std::string form;
};

// The line is added to each failure, since all readings share one assertion.
void expectReadings(std::initializer_list<Reading> readings) {
  for (const auto& [line, form] : readings) {
    EXPECT_EQ(show(parseUciQuery(line)), form) << showText(line);
  }
}

// Whatever follows a keyword is ignored, so "uci newgame" is only "uci": its space breaks the
// longer keyword. "debug   onward" counts as "on". Spaces before the text of "register" are
// dropped, but "go" keeps its own.
TEST(UciGrammar, MatchesKeywordsAsPrefixes) {
  expectReadings({
      {U"uciok", "UciHello"},
      {U"uci newgame", "UciHello"},
      {U"ucinewgame!", "UciNewgame"},
      {U"isready?", "UciIsready"},
      {U"stopx", "UciStop"},
      {U"ponderhit", "UciPonderhit"},
      {U"quitter", "UciQuit"},
      {U"debug   onward", "UciDebug True"},
      {U"debugtrue", "UciDebug True"},
      {U"debug off", "UciDebug False"},
      {U"debug false", "UciDebug False"},
      {U"setoption name Hash value 32", R"(UciSetoption "" "")"},
      {U"register   later ", R"(UciRegister "later ")"},
      {U"go", R"(UciGo "")"},
      {U"go infinite", R"(UciGo " infinite")"},
  });
}

// Keywords are case-sensitive, leading spaces aren't skipped, and a tab doesn't count as a space.
TEST(UciGrammar, TakesAnyOtherLineAsInvalid) {
  for (const TextView line : {U"", U" uci", U"UCI", U"debug", U"debug On", U"setoption Hash",
                              U"position", U"position\tstartpos", U"position e2e4"}) {
    EXPECT_EQ(show(parseUciQuery(line)), "UciInvalid") << showText(line);
  }
}

// Moves need no space between them, and the first text that isn't one ends the list without making
// the line invalid. "e2e4Q" still yields e2e4, but e7e5 is lost. Ranks 0 and 9 pass, as the
// grammar takes any digit there.
TEST(UciGrammar, ReadsMovesUpToTheFirstThingThatIsNone) {
  const std::string e2e4 = "UciNormalMove 'e' 2 'e' 4";
  const auto fromStart = [](const std::string& moves) {
    return "UciPosition UciStartpos [" + moves + "]";
  };
  expectReadings({
      {U"position startpos moves", fromStart("")},
      {U"positionstartposition e2e4", fromStart("")},
      {U"position startpos e2e4e2e4", fromStart(e2e4 + "," + e2e4)},
      {U"position startpos moves e2e4 xyz e7e5", fromStart(e2e4)},
      {U"position startpos moves e2e4Q e7e5", fromStart(e2e4)},
      {U"position startpos moves 0000  e2e4 0001", fromStart("UciNullmove," + e2e4)},
      {U"position startpos moves a0h9n", fromStart("UciPromotionMove 'a' 0 'h' 9 'n'")},
  });
}

// Words are counted, not recognised: with four fields given, "moves" and "e2e4" become the fifth
// and sixth, and no moves remain. Missing words are empty, and a tab stays inside its word.
TEST(UciGrammar, TakesTheNextSixWordsAsTheFenRecord) {
  expectReadings({
      {U"position fen a  b c d e f moves 0000",
       R"(UciPosition (UciFen "a" "b" "c" "d" "e" "f") [UciNullmove])"},
      {U"position fen a b c d moves e2e4",
       R"(UciPosition (UciFen "a" "b" "c" "d" "moves" "e2e4") [])"},
      {U"position fen a\tb", R"(UciPosition (UciFen "a\tb" "" "" "" "" "") [])"},
  });
}

// The empty escape \& keeps neighbours apart: \SO before H would read as \SOH, and \233 before 1
// as \2331. The line with a zero character needs its length of 7 spelled out, or it would end
// there.
TEST(UciText, EscapesEverythingButPrintableAscii) {
  expectReadings({
      {U"go\"'\\", R"(UciGo "\"'\\")"},
      {U"go\a\b\t\n\v\f\r", R"(UciGo "\a\b\t\n\v\f\r")"},
      {TextView(U"go\0\1\33\37\177", 7), R"(UciGo "\NUL\SOH\ESC\US\DEL")"},
      {U"go\16H\16I", R"(UciGo "\SO\&H\SOI")"},
      {U"goé1éa♞", R"(UciGo "\233\&1\233a\9822")"},
  });
  // As a field, the move gets parentheses, and so does its negative number. A character literal
  // escapes the single quote but not the double one.
  EXPECT_EQ(show(UciMove{UciPromotionMove{'\'', -1, '"', 2, U'é'}}, fieldPrecedence),
            R"((UciPromotionMove '\'' (-1) '"' 2 '\233'))");
}

}  // namespace
}  // namespace veltrik
