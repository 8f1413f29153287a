/*
 * Turns input bytes into characters and writes values back as printable text forms with backslash
 * escapes. Both quoting functions send each character through appendEscaped, which picks the
 * escape from the character's code. showText also remembers the previous character, because an
 * escape has no end mark and the next character could lengthen it.
 */
#include "Text.h"

#include <array>
#include <cstdint>
#include <cuchar>

namespace veltrik {
namespace {

constexpr char32_t shiftOut = 14;
constexpr char32_t deleteCharacter = 127;

// The index is the character's code, so the order matters: 10 gives "n" and thus "\n", and 14
// gives "SO", which shiftOut relies on.
constexpr std::array<std::string_view, 32> controlNames{
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",   "n",
    "v",   "f",   "r",   "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
    "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

void appendEscaped(std::string& form, char32_t character, char32_t quote) {
  if (character < controlNames.size()) {
    form += '\\';
    form += controlNames[character];
  } else if (character == deleteCharacter) {
    form += "\\DEL";
  } else if (character > deleteCharacter) {
    form += '\\';
    form += std::to_string(std::uint32_t{character});
  } else {
    // Just the quote in use is escaped, so a double quote stays bare between single quotes.
    if (character == quote || character == '\\') form += '\\';
    form += static_cast<char>(character);
  }
}

/// Whether `next` would read as a part of the escape before it, as in "\2331" or "\SOH".
bool wouldJoinEscape(char32_t previous, char32_t next) {
  return (previous > deleteCharacter && next >= '0' && next <= '9') ||
         (previous == shiftOut && next == 'H');
}

}  // namespace

Text decodeBytes(std::string_view bytes) {
  Text text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    // A fresh state for each character keeps a bad sequence from affecting the next one.
    std::mbstate_t state{};
    char32_t character = 0;
    const std::size_t length = std::mbrtoc32(&character, bytes.data(), bytes.size(), &state);
    // NUL is reported as length 0, a bad or cut-off sequence as a huge length.
    const bool isDecoded = length > 0 && length <= bytes.size();
    // Without the unsigned cast, byte 0xE9 would become a huge code instead of 233 where char is
    // signed. NUL takes this branch too and gives 0.
    text += isDecoded ? character : static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(isDecoded ? length : 1);
  }
  return text;
}

std::string showText(TextView text) {
  std::string form = "\"";
  char32_t previous = '"';
  for (const char32_t character : text) {
    // Character 233 followed by "1" becomes "\233\&1".
    if (wouldJoinEscape(previous, character)) form += "\\&";
    appendEscaped(form, character, '"');
    previous = character;
  }
  form += '"';
  return form;
}

std::string showCharacter(char32_t character) {
  std::string form = "'";
  appendEscaped(form, character, '\'');
  form += '\'';
  return form;
}

std::string showBool(bool flag) { return flag ? "True" : "False"; }

std::string parenthesiseField(int precedence, std::string form) {
  if (precedence < fieldPrecedence) return form;
  return '(' + form + ')';
}

}  // namespace veltrik
