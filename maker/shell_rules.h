// How the maker hands its copy command to the command interpreter: where
// COMSPEC is found in the environment and how the command tail is laid
// out.  Plain C++ over any byte source, tested on the host.
#pragma once

#include <stdint.h>

#include "console/text.h"
#include "maker/paths.h"

namespace maker {

constexpr console::Text kComspecName = "COMSPEC=";
// The largest environment block DOS makes.
constexpr uint16_t kLargestEnvironment = 32768;

using ProgramPath = console::TextBuffer<127>;

enum class ComspecSearch : uint8_t { Found, Missing, TooLong };

// `at(i)` gives byte i of the environment block: NUL-ended NAME=VALUE
// strings up to an empty one.  Looks for the first string whose name is
// exactly "COMSPEC" (upper case, "=" right behind it) and copies its value.
template <typename ByteAt>
constexpr ComspecSearch FindComspec(const ByteAt& at, ProgramPath& value) {
  uint16_t i = 0;
  while (i < kLargestEnvironment && at(i) != 0) {
    uint16_t matched = 0;
    while (matched < kComspecName.length && at(uint16_t(i + matched)) == uint8_t(kComspecName[matched])) ++matched;
    i = uint16_t(i + matched);
    if (matched == kComspecName.length) {
      value.Clear();
      for (; i < kLargestEnvironment && at(i) != 0; ++i) value.Append(char(at(i)));
      return value.overflow ? ComspecSearch::TooLong : ComspecSearch::Found;
    }
    while (i < kLargestEnvironment && at(i) != 0) ++i;  // the rest of this string
    ++i;                                                // and its NUL
  }
  return ComspecSearch::Missing;
}

// The tail DOS hands the command interpreter: a count byte, " /C " and the
// command, a carriage return.  The count covers " /C " and the command.
struct [[gnu::packed]] CommandTail {
  uint8_t count;
  char text[kLongestTail + 1];
};
static_assert(sizeof(CommandTail) == 128, "a tail fills PSP offsets 80h-FFh");

// False (and the tail unusable) when the command is longer than a tail holds.
bool MakeCommandTail(console::Text command, CommandTail& tail);

}  // namespace maker
