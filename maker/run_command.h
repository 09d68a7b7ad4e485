// Running one command through the DOS command interpreter.
#pragma once

#include "console/text.h"

namespace maker {

// Has the program named by COMSPEC run " /C " + command, with the maker's
// environment and the first two names of the command in the file control
// blocks, and returns when it ends.  Its exit code and a failure to load it
// are not looked at: the caller judges the command by what it made.
// Raises error 102 when the environment holds no COMSPEC and 103 when the
// interpreter's path or the command is too long for DOS.
void RunCommand(console::Text command);

}  // namespace maker
