// The text forms of UCI commands.
#include <string_view>

#include "UCI.h"

namespace veltrik {
namespace {

// The overloads of showField are chosen by the exact field type. That is why a file, a char32_t,
// comes out quoted as 'e', while a rank, an int32_t, comes out as a bare 4.
std::string showField(bool flag) { return showBool(flag); }
std::string showField(char32_t character) { return showCharacter(character); }
std::string showField(const Text& text) { return showText(text); }
// As a field, a UciFen gets parentheses, while UciStartpos is one word and stays bare.
std::string showField(const UciPos& source) { return show(source, fieldPrecedence); }
// The brackets and commas already separate the moves, so each is shown at the top precedence.
std::string showField(const std::vector<UciMove>& moves) { return showList(moves); }

// A negative number is put in parentheses, as in "(-1)", so that its sign can't be taken for an
// operator between two fields.
std::string showField(std::int32_t number) {
  const std::string digits = std::to_string(number);
  return number < 0 ? parenthesiseField(fieldPrecedence, digits) : digits;
}

/// Writes any alternative of the three variants as its name followed by its fields.
class Writer {
 public:
  // The precedence belongs to the place where the value will stand, and matters just for
  // alternatives with fields.
  explicit Writer(int precedence) : precedence_(precedence) {}

  // Alternatives without fields return their name directly and bypass write, so they get no
  // parentheses.
  std::string operator()(UciHello) const { return "UciHello"; }
  std::string operator()(UciIsready) const { return "UciIsready"; }
  std::string operator()(UciNewgame) const { return "UciNewgame"; }
  std::string operator()(UciStop) const { return "UciStop"; }
  std::string operator()(UciPonderhit) const { return "UciPonderhit"; }
  std::string operator()(UciQuit) const { return "UciQuit"; }
  std::string operator()(UciInvalid) const { return "UciInvalid"; }
  std::string operator()(UciStartpos) const { return "UciStartpos"; }
  std::string operator()(UciNullmove) const { return "UciNullmove"; }

  std::string operator()(UciDebug debug) const { return write("UciDebug", debug.isOn); }
  std::string operator()(const UciGo& go) const { return write("UciGo", go.text); }

  std::string operator()(const UciRegister& registration) const {
    return write("UciRegister", registration.text);
  }
  std::string operator()(const UciSetoption& option) const {
    return write("UciSetoption", option.name, option.value);
  }
  std::string operator()(const UciPosition& position) const {
    return write("UciPosition", position.source, position.moves);
  }
  std::string operator()(const UciFen& fen) const {
    return write("UciFen", fen.placement, fen.sideToMove, fen.castling, fen.enPassant,
                 fen.halfMoveClock, fen.moveNumber);
  }
  std::string operator()(UciNormalMove move) const {
    return write("UciNormalMove", move.fromFile, move.fromRank, move.toFile, move.toRank);
  }
  std::string operator()(UciPromotionMove move) const {
    return write("UciPromotionMove", move.fromFile, move.fromRank, move.toFile, move.toRank,
                 move.promotion);
  }

 private:
  // The fold over the comma operator runs from left to right, so the fields appear in argument
  // order. The move e7e8q gives "UciPromotionMove 'e' 7 'e' 8 'q'" at the top precedence.
  template <class... Fields>
  std::string write(std::string_view name, const Fields&... fields) const {
    std::string form(name);
    ((form += ' ' + showField(fields)), ...);
    // The parentheses go round the name and its fields together, so they can be added only once
    // the whole form is built.
    return parenthesiseField(precedence_, std::move(form));
  }

  int precedence_;
};

}  // namespace

// std::visit needs an overload for each alternative, so one added to a variant without a matching
// operator() in Writer stops the build.
std::string show(const UciQuery& query, int precedence) {
  return std::visit(Writer(precedence), query);
}

std::string show(const UciPos& source, int precedence) {
  return std::visit(Writer(precedence), source);
}

std::string show(const UciMove& move, int precedence) {
  return std::visit(Writer(precedence), move);
}

}  // namespace veltrik
