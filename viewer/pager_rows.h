// The pager's bookkeeping of screen rows.  Plain C++, tested on the host.
#pragma once

#include <stdint.h>

namespace viewer {

// The rows the BIOS teletype needs for a line of printable bytes followed by
// a line end: a line exactly as wide as the screen takes two, because the
// cursor wraps after its last byte and the line end moves it down once more.
// A screen that reports no columns is taken as 80 wide.
constexpr int16_t RowsOfLine(uint16_t length, int16_t columns) {
  return int16_t(length / uint16_t(columns > 0 ? columns : 80) + 1);
}

// The more prompt is due once the rows charged since the last pause fill the
// screen but for its top row and the prompt's own.
constexpr bool PromptDue(int16_t charged_rows, int16_t screen_rows) { return charged_rows >= screen_rows - 1; }

}  // namespace viewer
