// The text screen as the pilot sees it from inside an interrupt handler:
// video memory and the BIOS data area only, no BIOS or DOS call.
#pragma once

#include <stdint.h>

#include "console/text.h"
#include "dos/far_memory.h"

namespace pilot {

struct Screen {
  dos::FarPointer cells;  // character, attribute, row by row
  uint8_t rows;
  uint8_t columns;
  uint16_t cursor;        // row in the high byte, column in the low byte, from 0
  uint16_t cursor_shape;
};

// The row count is asked of the BIOS once, before any program runs.
void SetScreenRows(uint8_t rows);
Screen CurrentScreen();

// A checksum of every cell and the cursor, to see the screen settle.
uint32_t ScreenSignature();
// True when the characters of `text` stand in a row of the screen.
bool ScreenShows(console::Text text);

}  // namespace pilot
