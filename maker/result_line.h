// The line that reports a finished build.  Plain C++, shared with the host
// tests.
#pragma once

#include <stdint.h>

#include "console/text.h"
#include "maker/paths.h"

namespace maker {

using ResultLine = console::TextBuffer<16 + kLongestPath + 4 + 10 + 11>;

// "The Valid file: " path " is" " " digits " bytes long".
ResultLine MakeResultLine(console::Text executable_path, int32_t length);

}  // namespace maker
