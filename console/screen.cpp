// Colours, clearing and the cursor.
#include "console/console.h"
#include "dos/bios_data.h"
#include "dos/intcall.h"

namespace console {
namespace {

uint8_t attribute = 7;  // light grey on black

dos::Registers Video(uint16_t ax) {
  dos::Registers r = dos::Call(ax);
  dos::IntCall(dos::Interrupt::Video, r);
  return r;
}

uint16_t CursorShape() { return Video(0x0300).cx; }

void SetCursorShape(uint16_t shape) {
  dos::Registers r = dos::Call(0x0100);
  r.cx = shape;
  dos::IntCall(dos::Interrupt::Video, r);
}

constexpr uint16_t kCursorOff = 0x2000;  // bit 5 of the start line

}  // namespace

void SetColour(int16_t foreground, int16_t background) {
  // Blinking moves from bit 4 to bit 7: foreground 30 on background 1 gives 14 + 128 + 16 = 158
  // (9Eh).
  attribute = uint8_t((foreground & 15) | (foreground & 16) << 3 | (background & 7) << 4);
}

uint8_t CurrentAttribute() { return attribute; }

void ClearScreen() {
  // AL 0 makes the scroll-up service blank the whole window from CX to DX, using the attribute in
  // BH.
  dos::Registers r = dos::Call(0x0600);
  r.bx = dos::Pair(attribute, 0);
  r.cx = 0;
  // The BIOS counts from 0, so 25 rows of 80 columns end at row 24, column 79.
  r.dx = dos::Pair(uint8_t(BiosRows() - 1), uint8_t(VideoColumns() - 1));
  dos::IntCall(dos::Interrupt::Video, r);
  // Scrolling leaves the cursor where it was.
  MoveCursor(1, 1);
}

void MoveCursor(int16_t row, int16_t column) {
  dos::Registers r = dos::Call(0x0200);
  r.dx = dos::Pair(uint8_t(row - 1), uint8_t(column - 1));
  dos::IntCall(dos::Interrupt::Video, r);
}

int16_t CursorRow() { return int16_t(Video(0x0300).dh() + 1); }
int16_t CursorColumn() { return int16_t(Video(0x0300).dl() + 1); }

// Only the off bit changes, so ShowCursor gets the old shape back: 0607h becomes 2607h and then
// 0607h again.
void HideCursor() { SetCursorShape(CursorShape() | kCursorOff); }
void ShowCursor() { SetCursorShape(CursorShape() & ~kCursorOff); }

bool EgaPresent() {
  dos::Registers r = dos::Call(0x1200);
  r.bx = 0x10;
  dos::IntCall(dos::Interrupt::Video, r);
  // An EGA or later BIOS replaces BL with its memory size; an older one leaves the 10h in place.
  return r.bl() != 0x10;
}

int16_t BiosRows() {
  // Without an EGA the BIOS does not maintain the row field.
  if (!EgaPresent()) return 25;
  return int16_t(dos::BiosData(&dos::BiosDataArea::rows_minus_one) + 1);
}

int16_t VideoColumns() { return Video(0x0F00).ah(); }

}  // namespace console
