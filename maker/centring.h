// Centred output on the maker's 80-column screen.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

// (80 - length) / 2, truncated toward zero: a 12-character text starts at
// column 34.  0 for texts of 79 or 80 characters, negative beyond.
constexpr int16_t CentreStart(console::Text text) { return int16_t((80 - int16_t(text.length)) / 2); }

// Writes the text at the given row from its centred column, in the current
// colours.  A text too long to centre starts at column 1.
void PutCentred(int16_t row, console::Text text);

}  // namespace maker
