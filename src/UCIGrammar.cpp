// The grammar of UCI commands.
#include <optional>
#include <utility>

#include "AltParser.h"
#include "UCI.h"

namespace veltrik {
namespace {

using namespace parsing;

/// Runs the parsers in turn and makes their values the fields of one alternative of a variant.
template <class Variant, class Alternative, class... Fields>
Parser<Variant> build(Parser<Fields>... fields) {
  // The braces fill the fields in the order of the parsers, so that order must match the struct's
  // declaration. With no parsers the alternative is value-initialised.
  return fmap([](Fields... values) -> Variant { return Alternative{std::move(values)...}; },
              std::move(fields)...);
}

template <class Command, class... Fields>
Parser<UciQuery> command(Parser<Fields>... fields) {
  return build<UciQuery, Command>(std::move(fields)...);
}

// ---- Moves

std::int32_t digitValue(char32_t character) { return static_cast<std::int32_t>(character - '0'); }

// The optional letter decides the alternative: "e7e8q" gives a promotion with 'q', "e2e4" a normal
// move with ranks 2 and 4.
UciMove coordinateMove(char32_t fromFile, std::int32_t fromRank, char32_t toFile,
                       std::int32_t toRank, std::optional<char32_t> promotion) {
  if (promotion) return UciPromotionMove{fromFile, fromRank, toFile, toRank, *promotion};
  return UciNormalMove{fromFile, fromRank, toFile, toRank};
}

// The parsers in this file are objects initialised in the order of their definitions, so each must
// stand below the ones it is built from.
const auto file = oneOf(U"abcdefgh");
const auto rank = fmap(digitValue, digit);

const auto uciMove = (string(U"0000") >> build<UciMove, UciNullmove>()) |
                     fmap(coordinateMove, file, rank, file, rank, optionMaybe(oneOf(U"qrnb")));
const auto uciMoves = many(spaces >> uciMove);

// ---- Positions

const auto uciWord = many(noneOf(U" "));
// A word ends at a space or at the end of the text. A tab doesn't end it and becomes part of the
// word.
const auto nextWord = spaces >> uciWord;

// The six words are taken by position, whatever they say, so "moves" is recognised as a keyword
// only after the sixth.
const auto uciPos = (string(U"startpos") >> build<UciPos, UciStartpos>()) |
                    (string(U"fen") >> build<UciPos, UciFen>(nextWord, nextWord, nextWord, nextWord,
                                                             nextWord, nextWord));
// If "moves" is missing, the optional part gives back the spaces it has read, and uciMoves starts
// from the same place.
const auto moveList = optionMaybe(spaces >> string(U"moves")) >> uciMoves;

// ---- Commands

const auto restOfLine = many(anyChar);
// "on" and "off" share their first letter. This works because a string that fails to match
// consumes nothing.
const auto uciBool = (string(U"true") >> return_(true)) | (string(U"false") >> return_(false)) |
                     (string(U"on") >> return_(true)) | (string(U"off") >> return_(false));

// clang-format off
const auto uciNewgame   = string(U"ucinewgame") >> command<UciNewgame>();
const auto uciHello     = string(U"uci")        >> command<UciHello>();
const auto uciDebug     = string(U"debug")      >> spaces >> command<UciDebug>(uciBool);
const auto uciIsready   = string(U"isready")    >> command<UciIsready>();
// The rest of the line is read and dropped, and the command is then built without field parsers.
const auto uciSetoption = string(U"setoption")  >> spaces >> string(U"name") >> spaces
                                                >> restOfLine >> command<UciSetoption>();
const auto uciRegister  = string(U"register")   >> spaces >> command<UciRegister>(restOfLine);
const auto uciPosition  = string(U"position")   >> spaces >> command<UciPosition>(uciPos, moveList);
// No spaces are skipped here, so "go infinite" keeps " infinite" and "goinfinite" keeps
// "infinite".
const auto uciGo        = string(U"go")         >> command<UciGo>(restOfLine);
const auto uciStop      = string(U"stop")       >> command<UciStop>();
const auto uciPonderhit = string(U"ponderhit")  >> command<UciPonderhit>();
const auto uciQuit      = string(U"quit")       >> command<UciQuit>();
// restOfLine also matches nothing, so even an empty line gets a value.
const auto uciInvalid   = restOfLine            >> command<UciInvalid>();
// clang-format on

// "ucinewgame" must be tried before its prefix "uci", and `uciInvalid` takes any line.
const auto uciQuery = uciNewgame | uciHello | uciDebug | uciIsready | uciSetoption | uciRegister |
                      uciPosition | uciGo | uciStop | uciPonderhit | uciQuit | uciInvalid;

}  // namespace

// std::get would throw if parse returned an error. The last alternative, uciInvalid, accepts any
// line, which rules that out.
UciQuery parseUciQuery(TextView line) { return std::get<UciQuery>(parse(uciQuery, U"", line)); }

// many gives an empty list where no move matches, so this std::get finds a vector too.
std::vector<UciMove> parseUciMoves(TextView text) {
  return std::get<std::vector<UciMove>>(parse(uciMoves, U"", text));
}

}  // namespace veltrik
