/*
 * Answers the viewer's screen queries from the BIOS data area, with the colour test also deciding
 * the row count, and sends border and text output through the BIOS and console.
 */
#include "viewer/screen.h"

#include "console/console.h"
#include "dos/bios_data.h"
#include "dos/intcall.h"
#include "viewer/centring.h"

namespace viewer {

// The low byte tells the ports apart: 3D4h gives D4h, colour; 3B4h gives B4h, monochrome.
bool IsColourScreen() { return uint8_t(dos::BiosData(&dos::BiosDataArea::crt_port)) != 0xB4; }

int16_t ScreenRows() { return IsColourScreen() ? console::BiosRows() : 25; }

int16_t ScreenColumns() { return int16_t(dos::BiosData(&dos::BiosDataArea::screen_columns)); }

void SetBorder(uint8_t colour) {
  dos::Registers r = dos::Call(0x1001);  // set the overscan register
  // The colour goes in BH, the high byte.
  r.bx = dos::Pair(colour, 0);
  dos::IntCall(dos::Interrupt::Video, r);
}

void PrintCentred(int16_t row, console::Text text) {
  console::MoveCursor(row, CentreColumn(text.length));
  console::PutText(text);
}

}  // namespace viewer
