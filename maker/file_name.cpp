#include "maker/file_name.h"

namespace maker {
namespace {

// Characters DOS itself refuses in file names (besides codes 0-32).
constexpr char kRefusedByDos[] = "\"/[]*?|<>+=;,";

// Characters that a command interpreter may act on while it reads the COPY
// command the name becomes part of.  Refused, because the command would
// then copy other files than the user named, or run something else:
//   %  variable expansion (4DOS on every line, COMMAND.COM in batch files)
//   ^  the command separator of 4DOS, the escape character of later shells
//   &  the command separator of later shells
//   ( )  command grouping
//   `  quoting in 4DOS
//   !  delayed variable expansion
//   @  a list file in 4DOS ("@NAMES" copies the files NAMES lists)
// The apostrophe, "~", "#", "$", "{", "}", "-" and "_" mean nothing to any
// of them and stay allowed.
constexpr char kCommandCharacters[] = "%^&()`!@";

constexpr bool OneOf(const char* set, char c) {
  for (; *set; ++set)
    if (*set == c) return true;
  return false;
}

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool RefusedCharacter(char c) {
  return uint8_t(c) <= 32 || OneOf(kRefusedByDos, c) || IsCommandCharacter(c);
}

}  // namespace

bool IsCommandCharacter(char c) { return OneOf(kCommandCharacters, c); }

bool IsSafeInCommand(console::Text directory) {
  for (uint16_t i = 0; i < directory.length; ++i)
    if (uint8_t(directory[i]) <= 32 || IsCommandCharacter(directory[i])) return false;
  return true;
}

bool IsValidFileName(console::Text name) {
  if (name.length == 0 || name.length > kLongestFileName) return false;
  bool dot_in_component = false;
  for (uint16_t i = 0; i < name.length; ++i) {
    const char c = name[i];
    const char before = i ? name[i - 1] : 0;
    if (RefusedCharacter(c)) return false;
    switch (c) {
      case '.':
        if (i == 0 || before == '\\' || before == ':' || dot_in_component) return false;
        dot_in_component = true;
        break;
      case '\\':
        if (before == '\\') return false;
        dot_in_component = false;
        break;
      case ':':
        if (i != 1 || !IsLetter(before)) return false;
        break;
    }
  }
  const char last = name[name.length - 1];
  return last != ':' && last != '\\';
}

}  // namespace maker
