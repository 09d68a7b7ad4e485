// The entry form, piece by piece: rows 2 to 16 of the screen, each exactly
// 80 cells, written from row 2, column 1 so that the wrap after column 80
// carries the cursor from row to row.  The table below is packed at compile
// time into a short byte script, which is all the program keeps of it.
// Plain C++, shared with the host tests.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker::form {

struct Piece {
  console::Text text;
  uint8_t repeat;      // the text is written this many times
  uint8_t foreground;  // 0-15, plus 16 for blinking
  uint8_t background;
  bool field_follows;  // the name field starts right after this piece
};

constexpr int16_t kFirstRow = 2;
constexpr int16_t kLastRow = 16;
// Any 40 characters, dark grey on black inside the shadow on row 16.
constexpr console::Text kCredit = "     Splicard text-to-program maker     ";
static_assert(kCredit.length == 40);

constexpr Piece Cells(console::Text text, uint8_t foreground, uint8_t background, uint8_t repeat = 1) {
  return {text, repeat, foreground, background, false};
}
constexpr Piece BlankCells(uint8_t count, uint8_t foreground, uint8_t background) {
  return Cells(" ", foreground, background, count);
}
// The screen's blue margin left and right of the box (columns 1-7, 74-80).
constexpr Piece Margin() { return BlankCells(7, 15, 1); }
// The box's bright white frame on red.
constexpr Piece Frame() { return Cells("█", 15, 4); }
constexpr Piece Red(console::Text text, uint8_t repeat = 1) { return Cells(text, 15, 4, repeat); }
// Column 73, the shadow on rows 3-15.
constexpr Piece Shadow(uint8_t foreground) { return BlankCells(1, foreground, 0); }

inline constexpr Piece kPieces[] = {
    // Row 2: the top of the box.
    BlankCells(7, 15, 1), Frame(), Red("▀", 63), Frame(), BlankCells(8, 15, 1),
    // Row 3: the title.
    Margin(), Frame(), Red(" ", 27), Red("PAGINOR.COM"), Red(" ", 25), Frame(), Shadow(7), Margin(),
    // Row 4: what the maker does.
    Margin(), Frame(), Red(" ", 4), Cells("Makes an Executable (*.EXE) file from an ", 11, 4), Cells("ASCII", 14, 4),
    Cells(" text File", 11, 4), BlankCells(1, 14, 4), Red(" ", 2), Frame(), Shadow(15), Margin(),
    // Row 5: a rule.
    Margin(), Frame(), Cells("─", 11, 4, 63), Frame(), Shadow(15), Margin(),
    // Row 6: room for the directory line.
    Margin(), Frame(), Red(" ", 5), BlankCells(44, 14, 4), Red(" ", 14), Frame(), Shadow(15), Margin(),
    // Rows 7 and 8.
    Margin(), Frame(), Red(" ", 63), Frame(), Shadow(15), Margin(),
    Margin(), Frame(), Red(" ", 63), Frame(), Shadow(15), Margin(),
    // Row 9: the name field.
    Margin(), Frame(), BlankCells(5, 14, 4), {"   Text File Name: ", 1, 15, 4, true}, BlankCells(8, 7, 0), Red(" ", 2),
    Cells(" (1 to 8 letters)       ", 14, 4), Red(" ", 4), BlankCells(1, 14, 4), Frame(), Shadow(15), Margin(),
    // Row 10.
    Margin(), Frame(), Red(" ", 35), Red("(PRESS {Enter when done)"), Red(" ", 4), Frame(), Shadow(7), Margin(),
    // Row 11.
    Margin(), Frame(), Red(" ", 63), Frame(), Shadow(15), Margin(),
    // Row 12: the extension field behind its blinking ".".
    Margin(), Frame(), Red(" ", 7), Red("File Extension:"), Red(" ", 2), Cells(".", 31, 0), BlankCells(3, 7, 0),
    Cells("  (0 to 3 letters)", 14, 4), Red(" ", 17), Frame(), Shadow(15), Margin(),
    // Row 13.
    Margin(), Frame(), Red(" ", 28), BlankCells(2, 14, 4), Red("(PRESS {Enter when done) "), BlankCells(1, 14, 4),
    Red(" ", 7), Frame(), Shadow(15), Margin(),
    // Row 14.
    Margin(), Frame(), Red(" ", 63), Frame(), Shadow(7), Margin(),
    // Row 15: the bottom of the box.
    Margin(), Frame(), Red("▄", 63), Frame(), Shadow(15), Margin(),
    // Row 16: the shadow under the box, with the credit in it.
    BlankCells(9, 15, 1), BlankCells(14, 7, 0), Cells(kCredit, 8, 0), BlankCells(10, 7, 0), BlankCells(7, 15, 1),
};

// The script: for every piece one byte of colours (foreground in bits 0-4,
// background in bits 5-7), the repeat count, the text's length and the
// text.  A repeat count of 0 stands for the field position.
constexpr uint16_t ScriptSize() {
  uint16_t size = 0;
  for (const Piece& piece : kPieces) size = uint16_t(size + 3 + piece.text.length + (piece.field_follows ? 3 : 0));
  return size;
}

struct Script {
  uint8_t bytes[ScriptSize()];
  constexpr Script() : bytes{} {
    uint16_t n = 0;
    for (const Piece& piece : kPieces) {
      bytes[n++] = uint8_t(piece.foreground | piece.background << 5);
      bytes[n++] = piece.repeat;
      bytes[n++] = uint8_t(piece.text.length);
      for (uint16_t i = 0; i < piece.text.length; ++i) bytes[n++] = uint8_t(piece.text[i]);
      if (piece.field_follows) n = uint16_t(n + 3);  // colours, repeat 0, length 0
    }
  }
};
inline constexpr Script kScript{};

// Walks the script: painter.Colours(foreground, background), then
// painter.Text(text) once for each repeat, and painter.Field() where the
// name field starts.
template <typename Painter>
void PaintForm(Painter& painter) {
  const uint8_t* at = kScript.bytes;
  const uint8_t* const end = at + sizeof kScript.bytes;
  while (at < end) {
    const uint8_t colours = at[0], repeat = at[1], length = at[2];
    const console::Text text(reinterpret_cast<const char*>(at + 3), length);
    at += 3 + length;
    if (repeat == 0) {
      painter.Field();
      continue;
    }
    painter.Colours(int16_t(colours & 31), int16_t(colours >> 5));
    for (uint8_t n = 0; n < repeat; ++n) painter.Text(text);
  }
}

}  // namespace maker::form
