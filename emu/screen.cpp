/*
 * Reads and writes the text screen straight in guest memory and keeps no copy, so cells the
 * program stores itself are seen here too. Cells sit in the video segment picked at construction;
 * cursor positions and shape sit in the BIOS data area. Rows and columns are not range-checked,
 * except that scroll_up clips its bottom and right edges.
 */
#include "emu/screen.h"

#include <algorithm>

#include "emu/layout.h"

namespace emu {

namespace {
uint32_t bios(uint16_t field) { return linear(memory_map::kBiosDataSegment, field); }
}  // namespace

Screen::Screen(Memory& memory, bool colour, int rows)
    : memory_(memory),
      segment_(colour ? memory_map::kColourVideoSegment : memory_map::kMonoVideoSegment),
      rows_(rows) {}

uint32_t Screen::cell_address(int row, int column) const {
  // Two bytes a cell, row after row: row 1, column 0 is offset 160.
  return linear(segment_, uint16_t((row * kColumns + column) * 2));
}

Cell Screen::cell(int row, int column) const {
  const uint16_t w = memory_.word(cell_address(row, column));
  return {uint8_t(w), uint8_t(w >> 8)};
}

void Screen::set_cell(int row, int column, Cell cell) {
  memory_.set_word(cell_address(row, column), uint16_t(cell.character | cell.attribute << 8));
}

void Screen::scroll_up(int top, int left, int bottom, int right, int lines, uint8_t attribute) {
  bottom = std::min(bottom, rows_ - 1);
  right = std::min(right, kColumns - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  // A count of 0 or above the height becomes the height, so no row has a source and the window is
  // blanked.
  if (lines <= 0 || lines > height) lines = height;
  // Top to bottom, so each source row is read before it is overwritten.
  for (int row = top; row <= bottom; ++row)
    for (int column = left; column <= right; ++column)
      set_cell(row, column, row + lines <= bottom ? cell(row + lines, column) : Cell{' ', attribute});
}

namespace {
// One word a page, column in the low byte; the mask turns page 9 into page 1.
uint32_t cursor_of(int page) { return bios(uint16_t(bda::kCursorPositions + (page & 7) * 2)); }
}  // namespace

int Screen::cursor_row(int page) const { return memory_.byte(cursor_of(page) + 1); }
int Screen::cursor_column(int page) const { return memory_.byte(cursor_of(page)); }

void Screen::set_cursor(int row, int column, int page) {
  memory_.set_byte(cursor_of(page), uint8_t(column));
  memory_.set_byte(cursor_of(page) + 1, uint8_t(row));
}

// The BIOS keeps the end line first, then the start line.
uint16_t Screen::cursor_shape() const { return memory_.word(bios(bda::kCursorShape)); }

void Screen::set_cursor_shape(uint16_t shape) { memory_.set_word(bios(bda::kCursorShape), shape); }

}  // namespace emu
