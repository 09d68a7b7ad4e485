// A copy of the text screen at one moment, from DOSBox (a SNAPnn.BIN file
// written by the pilot) or from the emulated PC, and the cell-by-cell
// comparison of two of them.  Rows and columns count from 1.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "emu/pc.h"

namespace acceptance {

struct Snapshot {
  std::string label;  // which mark of the script it belongs to
  int rows = 0, columns = 0;
  int cursor_row = 0, cursor_column = 0;
  bool cursor_hidden = false;
  std::vector<emu::Cell> cells;  // row by row

  const emu::Cell& cell(int row, int column) const { return cells.at((row - 1) * columns + (column - 1)); }
  // The characters of a row (columns from `first`, `count` of them).
  std::string text(int row, int first = 1, int count = -1) const;
  // True when `text` stands on `row` from `column` on.
  bool shows_at(int row, int column, std::string_view text) const;
};

// Reads a pilot's snapshot file; throws std::runtime_error when it is not one.
Snapshot ReadSnapshotFile(const std::filesystem::path& file);
Snapshot SnapshotOf(const emu::PC& pc);

// Ways in which DOSBox 0.74 departs from a real PC that a comparison may
// excuse, each one cell rule:
//   GreyScrollFill: when the BIOS teletype scrolls the screen up, DOSBox
//   fills the new bottom row with grey on black (07h); the IBM BIOS fills it
//   with the attribute of the cell under the cursor, as the emulated PC does.
//   A blank cell that is 07h in DOSBox and blank in any colour on the PC is
//   excused.
enum class Departure { None, GreyScrollFill };

// Every difference between the two, one line each ("row 3 col 7: DOSBox 'a' 17h,
// PC 'b' 07h"), at most `limit` cell lines; empty when they are the same.
std::string Differences(const Snapshot& dosbox, const Snapshot& pc, Departure excused = Departure::None,
                        int limit = 20);

// The screen as text with a frame, for failure messages (code page 437
// bytes outside ASCII show as '.').
std::string Picture(const Snapshot& snapshot);

}  // namespace acceptance
