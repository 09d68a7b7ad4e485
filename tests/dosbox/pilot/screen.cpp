/*
 * Reads the text screen straight from video memory, using the BIOS data area to find its place,
 * width and cursor. CurrentScreen builds that description afresh for each signature or search, so
 * a change of page or mode is followed. The row count alone comes from SetScreenRows and is 25
 * until that is called.
 */
#include "tests/dosbox/pilot/screen.h"

#include "dos/bios_data.h"

namespace pilot {
namespace {

constexpr uint8_t kMostRows = 50, kMostColumns = 80;
constexpr uint16_t kMonochromePort = 0x3B4;
constexpr uint16_t kColourVideo = 0xB800, kMonochromeVideo = 0xB000;

uint8_t screen_rows = 25;

// Each cell takes two bytes, the character first and then its attribute.
uint8_t Character(const Screen& screen, uint16_t cell) { return dos::ReadByte(screen.cells + uint16_t(cell * 2)); }

bool ShowsAt(const Screen& screen, uint16_t cell, console::Text text) {
  for (uint16_t i = 0; i < text.length; ++i)
    if (Character(screen, uint16_t(cell + i)) != uint8_t(text[i])) return false;
  return true;
}

}  // namespace

void SetScreenRows(uint8_t rows) { screen_rows = rows > kMostRows ? kMostRows : rows; }

Screen CurrentScreen() {
  using dos::BiosData;
  using dos::BiosDataArea;
  const uint16_t columns = BiosData(&BiosDataArea::screen_columns);
  const bool mono = BiosData(&BiosDataArea::crt_port) == kMonochromePort;
  return {{mono ? kMonochromeVideo : kColourVideo, BiosData(&BiosDataArea::page_start)},
          screen_rows,
          columns > kMostColumns ? kMostColumns : uint8_t(columns),
          dos::ReadWord({dos::kBiosDataSegment, offsetof(BiosDataArea, cursor_position)}),
          BiosData(&BiosDataArea::cursor_shape)};
}

uint32_t ScreenSignature() {
  const Screen screen = CurrentScreen();
  uint32_t sum = uint32_t(screen.cursor) << 16 | screen.cursor_shape;
  const uint16_t bytes = uint16_t(screen.rows * screen.columns * 2);
  // Takes two cells at a time, 1000 steps for 80 by 25. Rotating the sum by five bits makes the
  // order of the cells count, not just their contents.
  for (uint16_t i = 0; i < bytes; i += 4) sum = (sum << 5 | sum >> 27) ^ dos::ReadLong(screen.cells + i);
  return sum;
}

bool ScreenShows(console::Text text) {
  const Screen screen = CurrentScreen();
  // Matches stay within one row, so a text wider than the screen cannot be found.
  if (text.length == 0 || text.length > screen.columns) return false;
  for (uint16_t row = 0; row < screen.rows; ++row)
    for (uint16_t column = 0; column + text.length <= screen.columns; ++column)
      if (ShowsAt(screen, uint16_t(row * screen.columns + column), text)) return true;
  return false;
}

}  // namespace pilot
