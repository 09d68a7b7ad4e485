/*
 * Turns guest cells into terminal escape codes and sends only what is needed. paint compares each
 * cell with the copy in shown_, and moves the cursor or changes colour only where the terminal is
 * not already in that state. finish paints one last time, then resets the colours and shows the
 * cursor again.
 */
#include "emu/screen_painter.h"

#include <array>

#include "emu/cp437.h"

namespace emu {

namespace {

// PC colour numbers (blue = 1, red = 4) in ANSI order (red = 1, blue = 4).
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr uint8_t kBright = 0x08, kBlink = 0x80;

// The leading 0 drops a blink left by an earlier attribute. Attribute 1Eh, yellow on blue, gives
// 0;93;44.
std::string sgr(uint8_t attribute) {
  const int foreground = kAnsiColour[attribute & 7] + ((attribute & kBright) ? 90 : 30);
  const int background = kAnsiColour[(attribute >> 4) & 7] + 40;
  std::string code = "\x1b[0;" + std::to_string(foreground) + ";" + std::to_string(background);
  if (attribute & kBlink) code += ";5";
  return code + "m";
}

std::string move_to(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

void ScreenPainter::paint(const PC& pc) {
  const size_t cells = size_t(pc.rows() * pc.columns());
  // An empty or differently sized copy cannot be compared with the screen, so the frame is drawn
  // whole.
  const bool first = shown_.size() != cells;
  if (first) {
    shown_.assign(cells, Cell{});
    out_ << "\x1b[0m\x1b[2J";
  }
  // Hidden while drawing, so the cursor is not seen jumping between cells.
  std::string frame = "\x1b[?25l";
  int next = -1;  // the cell the terminal's cursor stands on after the last glyph
  for (int row = 1; row <= pc.rows(); ++row) {
    for (int column = 1; column <= pc.columns(); ++column) {
      const int index = (row - 1) * pc.columns() + column - 1;
      const Cell cell = pc.cell(row, column);
      if (!first && cell == shown_[size_t(index)]) continue;
      shown_[size_t(index)] = cell;
      if (index != next) frame += move_to(row, column);
      if (cell.attribute != last_attribute_) {
        frame += sgr(cell.attribute);
        last_attribute_ = cell.attribute;
      }
      frame += cp437_glyph(cell.character);
      next = column == pc.columns() ? -1 : index + 1;  // no trust in the terminal's wrap
    }
  }
  frame += move_to(pc.cursor_row(), pc.cursor_column());
  if (!pc.cursor_hidden()) frame += "\x1b[?25h";
  out_ << frame << std::flush;
}

void ScreenPainter::finish(const PC& pc) {
  paint(pc);
  out_ << "\x1b[0m" << move_to(pc.rows(), 1) << "\n\x1b[?25h" << std::flush;
}

std::string screen_as_text(const PC& pc) {
  std::string text;
  for (int row = 1; row <= pc.rows(); ++row) {
    std::string line = pc.row_text(row);
    // On a blank row the search gives npos, and npos + 1 is 0, so the line becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    text += cp437_to_utf8(line) + "\n";
  }
  return text;
}

}  // namespace emu
