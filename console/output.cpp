// Writing text at the cursor.
#include "console/console.h"
#include "dos/intcall.h"

namespace console {
namespace {

void Teletype(char c) {
  dos::Registers r = dos::Call(dos::Pair(0x0E, uint8_t(c)));
  dos::IntCall(dos::Interrupt::Video, r);
}

// Gives the cell under the cursor the current colours.
void PaintCell() {
  dos::Registers r = dos::Call(0x0920);
  r.bx = CurrentAttribute();
  r.cx = 1;
  dos::IntCall(dos::Interrupt::Video, r);
}

}  // namespace

void PutText(Text text) {
  for (uint16_t i = 0; i < text.length; ++i) {
    if (uint8_t(text[i]) >= 32) PaintCell();
    Teletype(text[i]);
  }
}

void PutLine(Text text) {
  PutText(text);
  Teletype('\r');
  Teletype('\n');
}

void Beep() { Teletype('\a'); }

}  // namespace console
