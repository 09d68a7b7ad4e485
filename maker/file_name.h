// The test a joined base name and extension must pass before it becomes
// part of the paths and of the copy command.  Plain C++, shared with the
// host tests.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

constexpr uint16_t kLongestFileName = 64;

// False for an empty or too long name, a character DOS refuses in a name,
// a character a command interpreter treats specially (see file_name.cpp),
// a misplaced "." or ":", two "\" side by side, or a trailing ":" or "\".
bool IsValidFileName(console::Text name);

// True for the characters that some DOS command interpreter gives a
// meaning of its own inside a command line.
bool IsCommandCharacter(char c);

// True when a directory, as DOS reports it, can stand in the copy command
// as it is: no blank or control character (they would split the command's
// arguments) and no command character.  DOS allows both in folder names.
bool IsSafeInCommand(console::Text directory);

}  // namespace maker
