// The few string operations the maker's entry rules rely on.  Plain C++,
// shared by the DOS program and the host tests.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

constexpr bool Contains(console::Text text, char c) {
  for (uint16_t i = 0; i < text.length; ++i)
    if (text[i] == c) return true;
  return false;
}

// The first `count` characters, or the whole text when it is shorter.
constexpr console::Text LeftPart(console::Text text, uint16_t count) {
  return console::Text(text.data, text.length < count ? text.length : count);
}

// Drops blanks and NUL characters from the end; leading blanks stay.
constexpr console::Text TrimTrailingBlanks(console::Text text) {
  uint16_t length = text.length;
  while (length && (text[length - 1] == ' ' || text[length - 1] == 0)) --length;
  return console::Text(text.data, length);
}

// Only the letters a-z change; accented letters of code page 437 stay.
constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

template <uint16_t Capacity>
constexpr void AppendUpperCase(console::TextBuffer<Capacity>& to, console::Text text) {
  for (uint16_t i = 0; i < text.length; ++i) to.Append(UpperCase(text[i]));
}

// Appends the decimal digits of a value, without sign or separators.
template <uint16_t Capacity>
constexpr void AppendDecimal(console::TextBuffer<Capacity>& to, uint32_t value) {
  char digits[10] = {};
  uint16_t count = 0;
  do {
    digits[count++] = char('0' + value % 10);
    value /= 10;
  } while (value);
  while (count) to.Append(digits[--count]);
}

}  // namespace maker
