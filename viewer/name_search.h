// The searches that decide on the help box: the program's own name in its
// path and the help switch in the command tail.  Plain C++ over any byte
// source, tested on the host.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace viewer {

constexpr console::Text kOwnName = "PAGINOR.COM";
constexpr console::Text kHelpSwitch = "/?";

constexpr char UpperCase(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Whether the `length` bytes given by `at(i)`, upper-cased, hold `needle`
// (upper case) anywhere.
template <typename ByteAt>
constexpr bool ContainsUpperCased(const ByteAt& at, uint16_t length, console::Text needle) {
  for (uint16_t start = 0; start + needle.length <= length; ++start) {
    uint16_t matched = 0;
    while (matched < needle.length && UpperCase(char(at(uint16_t(start + matched)))) == needle[matched]) ++matched;
    if (matched == needle.length) return true;
  }
  return false;
}

}  // namespace viewer
