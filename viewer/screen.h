// The screen routines only the viewer uses: the screen's size as the pager
// sees it, centred output, the colour test and the border colour.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace viewer {

// 25 on monochrome adapters and without an EGA; else the rows the BIOS
// reports.
int16_t ScreenRows();
// The text columns the BIOS reports.
int16_t ScreenColumns();
// False on a monochrome adapter (CRT controller at 3B4h).
bool IsColourScreen();
void SetBorder(uint8_t colour);
// Writes `text` on `row`, centred; the cursor stays behind it.
void PrintCentred(int16_t row, console::Text text);

}  // namespace viewer
