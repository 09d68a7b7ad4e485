// The text screen as it lives in video memory and the BIOS data area: cells
// of character and attribute, the cursor of page 0, the cursor shape.
// Rows and columns count from 0 here; the test API counts from 1.
#pragma once

#include <cstdint>

#include "emu/memory.h"

namespace emu {

struct Cell {
  uint8_t character = ' ', attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr uint8_t kHiddenBit = 0x20;  // in the start line of the cursor shape

  Screen(Memory& memory, bool colour, int rows);

  int rows() const { return rows_; }
  int columns() const { return kColumns; }
  uint16_t segment() const { return segment_; }

  Cell cell(int row, int column) const;
  void set_cell(int row, int column, Cell cell);
  // Moves the window's rows up by `lines` (0 clears it); rows that come in
  // at the bottom are blanks in `attribute`.
  void scroll_up(int top, int left, int bottom, int right, int lines, uint8_t attribute);

  // Each of the 8 pages keeps its own cursor; page 0 is the one shown.
  int cursor_row(int page = 0) const;
  int cursor_column(int page = 0) const;
  void set_cursor(int row, int column, int page = 0);
  uint16_t cursor_shape() const;  // start line in the high byte, end line in the low byte
  void set_cursor_shape(uint16_t shape);
  bool cursor_hidden() const { return (cursor_shape() >> 8) & kHiddenBit; }

 private:
  uint32_t cell_address(int row, int column) const;

  Memory& memory_;
  uint16_t segment_;
  int rows_;
};

}  // namespace emu
