// The entry form as it must appear on the screen, written down run by run
// with its columns, independently of the maker's own table of pieces.
// Used by the host test of that table and by the emulated-PC tests.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "maker/form_table.h"

namespace form_layout {

struct ExpectedCell {
  char character = ' ';
  uint8_t attribute = 0x1F;  // bright white on blue, the cleared screen
};

constexpr uint8_t Attribute(int foreground, int background) {
  return uint8_t((foreground & 15) | (foreground & 16) << 3 | (background & 7) << 4);
}

// Columns first..last of a row: either the exact text of the run, or one
// character that fills it.
struct Run {
  int row, first, last;
  std::string_view text;
  int foreground, background;
};

inline std::string Credit() { return std::string(maker::form::kCredit.data, maker::form::kCredit.length); }

// Rows 1-25 of the screen right after the form is drawn (before the
// directory line is written over row 6).
using Screen = std::array<std::array<ExpectedCell, 80>, 25>;

inline Screen ExpectedForm() {
  static const std::string credit = Credit();
  const Run runs[] = {
      {2, 8, 8, "█", 15, 4}, {2, 9, 71, "▀", 15, 4}, {2, 72, 72, "█", 15, 4},
      {3, 8, 8, "█", 15, 4}, {3, 9, 35, " ", 15, 4}, {3, 36, 46, "PAGINOR.COM", 15, 4}, {3, 47, 71, " ", 15, 4},
      {3, 72, 72, "█", 15, 4}, {3, 73, 73, " ", 7, 0},
      {4, 8, 8, "█", 15, 4}, {4, 9, 12, " ", 15, 4}, {4, 13, 53, "Makes an Executable (*.EXE) file from an ", 11, 4},
      {4, 54, 58, "ASCII", 14, 4}, {4, 59, 68, " text File", 11, 4}, {4, 69, 69, " ", 14, 4},
      {4, 70, 71, " ", 15, 4}, {4, 72, 72, "█", 15, 4}, {4, 73, 73, " ", 15, 0},
      {5, 8, 8, "█", 15, 4}, {5, 9, 71, "─", 11, 4}, {5, 72, 72, "█", 15, 4}, {5, 73, 73, " ", 15, 0},
      {6, 8, 8, "█", 15, 4}, {6, 9, 13, " ", 15, 4}, {6, 14, 57, " ", 14, 4}, {6, 58, 71, " ", 15, 4},
      {6, 72, 72, "█", 15, 4}, {6, 73, 73, " ", 15, 0},
      {7, 8, 8, "█", 15, 4}, {7, 9, 71, " ", 15, 4}, {7, 72, 72, "█", 15, 4}, {7, 73, 73, " ", 15, 0},
      {8, 8, 8, "█", 15, 4}, {8, 9, 71, " ", 15, 4}, {8, 72, 72, "█", 15, 4}, {8, 73, 73, " ", 15, 0},
      {9, 8, 8, "█", 15, 4}, {9, 9, 13, " ", 14, 4}, {9, 14, 32, "   Text File Name: ", 15, 4},
      {9, 33, 40, " ", 7, 0}, {9, 41, 42, " ", 15, 4}, {9, 43, 66, " (1 to 8 letters)       ", 14, 4},
      {9, 67, 70, " ", 15, 4}, {9, 71, 71, " ", 14, 4}, {9, 72, 72, "█", 15, 4}, {9, 73, 73, " ", 15, 0},
      {10, 8, 8, "█", 15, 4}, {10, 9, 43, " ", 15, 4}, {10, 44, 67, "(PRESS {Enter when done)", 15, 4},
      {10, 68, 71, " ", 15, 4}, {10, 72, 72, "█", 15, 4}, {10, 73, 73, " ", 7, 0},
      {11, 8, 8, "█", 15, 4}, {11, 9, 71, " ", 15, 4}, {11, 72, 72, "█", 15, 4}, {11, 73, 73, " ", 15, 0},
      {12, 8, 8, "█", 15, 4}, {12, 9, 15, " ", 15, 4}, {12, 16, 30, "File Extension:", 15, 4},
      {12, 31, 32, " ", 15, 4}, {12, 33, 33, ".", 31, 0}, {12, 34, 36, " ", 7, 0},
      {12, 37, 54, "  (0 to 3 letters)", 14, 4}, {12, 55, 71, " ", 15, 4}, {12, 72, 72, "█", 15, 4},
      {12, 73, 73, " ", 15, 0},
      {13, 8, 8, "█", 15, 4}, {13, 9, 36, " ", 15, 4}, {13, 37, 38, " ", 14, 4},
      {13, 39, 63, "(PRESS {Enter when done) ", 15, 4}, {13, 64, 64, " ", 14, 4}, {13, 65, 71, " ", 15, 4},
      {13, 72, 72, "█", 15, 4}, {13, 73, 73, " ", 15, 0},
      {14, 8, 8, "█", 15, 4}, {14, 9, 71, " ", 15, 4}, {14, 72, 72, "█", 15, 4}, {14, 73, 73, " ", 7, 0},
      {15, 8, 8, "█", 15, 4}, {15, 9, 71, "▄", 15, 4}, {15, 72, 72, "█", 15, 4}, {15, 73, 73, " ", 15, 0},
      {16, 10, 23, " ", 7, 0}, {16, 24, 63, credit, 8, 0}, {16, 64, 73, " ", 7, 0},
  };
  Screen screen{};  // every cell blank in 15 on 1, margins included
  for (const Run& run : runs) {
    const int width = run.last - run.first + 1;
    if (run.text.size() != 1 && int(run.text.size()) != width) throw std::logic_error("bad run");
    for (int column = run.first; column <= run.last; ++column) {
      ExpectedCell& cell = screen[run.row - 1][column - 1];
      cell.character = run.text.size() == 1 ? run.text[0] : run.text[column - run.first];
      cell.attribute = Attribute(run.foreground, run.background);
    }
  }
  return screen;
}

}  // namespace form_layout
