/*
 * Brings a screen from a pilot file and one from the emulated PC into the same Snapshot form, to
 * compare them cell by cell or print them. Cells are kept row by row from the top, and both ways
 * of filling a Snapshot follow that order. Rows and columns count from 1 here but from 0 in the
 * file, so the reader shifts the cursor. Differences gives an empty string when it finds nothing
 * to report.
 */
#include "tests/dosbox/snapshot.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace acceptance {
namespace {

// The pilot's file layout (see pilot/snapshots.h).
constexpr size_t kHeaderBytes = 8;
constexpr uint8_t kCursorHiddenBit = 0x20;  // in the high byte of the shape

char Printable(uint8_t c) { return c >= 0x20 && c < 0x7F ? char(c) : '.'; }

std::string CellText(const emu::Cell& cell) {
  char text[32];
  std::snprintf(text, sizeof text, "'%c' %02Xh %02Xh", Printable(cell.character), cell.character, cell.attribute);
  return text;
}

// Lets one kind of difference pass: DOSBox has a blank in attribute 07h where the PC has a blank
// in some other attribute. A PC blank in 1Fh is excused, a letter in 1Fh is not.
bool Excused(Departure departure, const emu::Cell& dosbox, const emu::Cell& pc) {
  constexpr emu::Cell kGreyBlank{' ', 0x07};
  return departure == Departure::GreyScrollFill && dosbox == kGreyBlank && pc.character == ' ';
}

}  // namespace

std::string Snapshot::text(int row, int first, int count) const {
  // A negative count means up to the row's end: from column 71 of 80 that is 10 cells.
  if (count < 0) count = columns - first + 1;
  std::string result;
  for (int c = first; c < first + count && c <= columns; ++c) result += char(cell(row, c).character);
  return result;
}

bool Snapshot::shows_at(int row, int column, std::string_view wanted) const {
  // text() stops at the last column, so a wanted string that would run past it comes back shorter
  // and does not match.
  return text(row, column, int(wanted.size())) == wanted;
}

Snapshot ReadSnapshotFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened reads as empty and is then refused for its missing header.
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.size() < kHeaderBytes) throw std::runtime_error(file.string() + ": no snapshot header");
  auto byte = [&](size_t i) { return uint8_t(bytes[i]); };
  Snapshot s;
  s.label = file.filename().string();
  s.rows = byte(0);
  s.columns = byte(1);
  s.cursor_row = byte(2) + 1;
  s.cursor_column = byte(3) + 1;
  // The shape word starts at byte 4 with its low byte, so byte 5 is the high one.
  s.cursor_hidden = byte(5) & kCursorHiddenBit;
  // The size must match exactly: 25 rows of 80 need 8 + 4000 bytes. This also keeps the loop
  // below, which takes bytes in pairs, inside the data.
  if (bytes.size() != kHeaderBytes + size_t(s.rows * s.columns * 2))
    throw std::runtime_error(file.string() + ": size does not match its header");
  for (size_t i = kHeaderBytes; i < bytes.size(); i += 2) s.cells.push_back({byte(i), byte(i + 1)});
  return s;
}

Snapshot SnapshotOf(const emu::PC& pc) {
  Snapshot s;
  s.rows = pc.rows();
  s.columns = pc.columns();
  s.cursor_row = pc.cursor_row();
  s.cursor_column = pc.cursor_column();
  s.cursor_hidden = pc.cursor_hidden();
  for (int r = 1; r <= s.rows; ++r)
    for (int c = 1; c <= s.columns; ++c) s.cells.push_back(pc.cell(r, c));
  return s;
}

std::string Differences(const Snapshot& dosbox, const Snapshot& pc, Departure excused, int limit) {
  std::string out;
  auto line = [&out](const std::string& what) { out += what + "\n"; };
  if (dosbox.rows != pc.rows || dosbox.columns != pc.columns) {
    line("size: DOSBox " + std::to_string(dosbox.rows) + "x" + std::to_string(dosbox.columns) + ", PC " +
         std::to_string(pc.rows) + "x" + std::to_string(pc.columns));
    // With different sizes the cells do not pair up, so nothing further is compared.
    return out;
  }
  if (dosbox.cursor_row != pc.cursor_row || dosbox.cursor_column != pc.cursor_column)
    line("cursor: DOSBox row " + std::to_string(dosbox.cursor_row) + " col " + std::to_string(dosbox.cursor_column) +
         ", PC row " + std::to_string(pc.cursor_row) + " col " + std::to_string(pc.cursor_column));
  if (dosbox.cursor_hidden != pc.cursor_hidden)
    line(std::string("cursor: DOSBox ") + (dosbox.cursor_hidden ? "hidden" : "shown") + ", PC " +
         (pc.cursor_hidden ? "hidden" : "shown"));
  int differing = 0;
  for (int r = 1; r <= dosbox.rows; ++r)
    for (int c = 1; c <= dosbox.columns; ++c) {
      // Excused cells are neither listed nor counted.
      if (dosbox.cell(r, c) == pc.cell(r, c) || Excused(excused, dosbox.cell(r, c), pc.cell(r, c))) continue;
      // Counting goes on past the limit so that the closing line can give the total: with a limit
      // of 5 and 12 differences, five are listed and the last line says 12.
      if (++differing <= limit)
        line("row " + std::to_string(r) + " col " + std::to_string(c) + ": DOSBox " + CellText(dosbox.cell(r, c)) +
             ", PC " + CellText(pc.cell(r, c)));
    }
  if (differing > limit) line("... " + std::to_string(differing) + " cells differ in all");
  return out;
}

std::string Picture(const Snapshot& snapshot) {
  std::string out = snapshot.label + " (cursor row " + std::to_string(snapshot.cursor_row) + " col " +
                    std::to_string(snapshot.cursor_column) + (snapshot.cursor_hidden ? ", hidden" : "") + ")\n";
  for (int r = 1; r <= snapshot.rows; ++r) {
    // The bars mark the screen's edges, so blanks at the end of a row can be seen.
    out += '|';
    for (int c = 1; c <= snapshot.columns; ++c) out += Printable(snapshot.cell(r, c).character);
    out += "|\n";
  }
  return out;
}

}  // namespace acceptance
