// The text console both programs use: screen, cursor, colours, keyboard and
// the clock tick, on the PC's 80-column text screen through the BIOS and DOS.
// Rows and columns count from 1.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace console {

// A key: a character code 1-255, minus the scan code of a key whose
// character code is 0 (F1 gives -59), or 0 for no key (polls only).
using Key = int16_t;
constexpr Key kEsc = 27;

// Colours: foreground 0-15, plus 16 for blinking; background 0-7.
void SetColour(int16_t foreground, int16_t background);
uint8_t CurrentAttribute();

// Every cell blank in the current colours, cursor to row 1, column 1.
void ClearScreen();
void MoveCursor(int16_t row, int16_t column);
int16_t CursorRow();
int16_t CursorColumn();
void HideCursor();
void ShowCursor();

// Characters of code 32 or more are written with their cell in the current
// colours; lower codes go to the BIOS teletype unpainted (7 rings the bell,
// 8 steps left, 10 moves down, 13 returns to column 1, others show as
// glyphs).  The cursor wraps after column 80; the bottom row scrolls.
void PutText(Text text);
// PutText, then carriage return and line feed.
void PutLine(Text text);
void Beep();

// Throws away every key waiting in the BIOS buffer, then waits for one.
Key WaitKey();
// The BIOS buffer's next key, or 0 when none waits.
Key PollKey();
// One key from DOS standard input without waiting or echo, 0 when none.
Key PollConsoleKey();

// DOS buffered line input of at most 254 characters, echoed in the colours
// already in the cells; Enter returns the cursor to column 1 of the input
// row.  The result, without the Enter, lives in `input`.
struct LineInput {
  uint8_t capacity;
  uint8_t length;
  char text[255];
};
Text ReadLine(LineInput& input);

// Waits until the BIOS tick counter has changed |ticks| times.
void PauseTicks(int16_t ticks);

// The number of text rows the BIOS reports when an EGA or later adapter is
// present, else 25; and the columns of the video mode.
bool EgaPresent();
int16_t BiosRows();
int16_t VideoColumns();

}  // namespace console
