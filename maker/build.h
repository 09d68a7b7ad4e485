// Building the text-bearing executable and reporting it.
#pragma once

#include "console/text.h"
#include "maker/session.h"

namespace maker {

// Checks the name and every file it needs, has the command interpreter copy
// the stub and the text file into NAME.EXE, checks its length, reports it,
// plays the fanfare and ends the program after one key.  Every refusal
// raises its error number.
[[noreturn]] void BuildExecutable(const Session& session, console::Text base_name, console::Text extension);

}  // namespace maker
