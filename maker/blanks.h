// Runs of blanks for erasing entries, wiping rows and painting bands.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

// The longest run Blanks gives: one screen row.
constexpr uint16_t kRowBlanks = 80;

struct BlankRow {
  char cells[kRowBlanks];
  constexpr BlankRow() : cells{} {
    for (char& c : cells) c = ' ';
  }
};
inline constexpr BlankRow kBlankRow{};

// n blanks, at most one row of them; empty for 0.
constexpr console::Text Blanks(uint16_t n) { return console::Text(kBlankRow.cells, n < kRowBlanks ? n : kRowBlanks); }

// Writes `count` blanks at the cursor in the current colours (nothing for
// 0), a row at a time, wrapping like any text.  For runs of any length.
void PutBlanks(uint16_t count);

}  // namespace maker
