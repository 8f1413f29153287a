// Text: the characters of an input line, and the pieces that all text forms are made of.
#pragma once

#include <string>
#include <string_view>

namespace veltrik {

/// A sequence of characters, as opposed to the bytes that encode them.
using Text = std::u32string;
using TextView = std::u32string_view;

/// Decodes bytes by the locale's encoding. A byte that it can't decode counts as one character
/// with that byte's code.
Text decodeBytes(std::string_view bytes);

/// The text in double quotes, escaped so that the result is printable ASCII.
std::string showText(TextView text);

/// The character in single quotes, escaped likewise.
std::string showCharacter(char32_t character);

/// "True" or "False".
std::string showBool(bool flag);

/// The precedence of a value that stands alone or in a list.
inline constexpr int topPrecedence = 0;

/// The precedence of a value that is a field of another.
inline constexpr int fieldPrecedence = 11;

/// A text form of several words, in parentheses where it stands as a field.
std::string parenthesiseField(int precedence, std::string form);

/// "[a,b,c]": the `show` of each value in brackets, followed by `following`.
template <class Values>
auto showList(const Values& values, std::string_view following = {}) {
  decltype(show(*values.begin())) form(1, '[');
  bool isFirst = true;
  for (const auto& value : values) {
    if (!isFirst) form += ',';
    isFirst = false;
    form += show(value);
  }
  form += ']';
  form.append(following.begin(), following.end());
  return form;
}

}  // namespace veltrik
