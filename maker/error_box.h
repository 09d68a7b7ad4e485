// The error box shown for the pending error number.
#pragma once

#include <stdint.h>

namespace maker {

// Draws the box for error_number, sounds the alarm and asks whether to try
// again.  Returns when the user wants to try again; on Esc shows the cursor
// and ends the program with exit code 0.  The prompts go to the rows
// anchor_row + 4 and anchor_row + 6.
void ShowErrorBox(int16_t anchor_row);

}  // namespace maker
