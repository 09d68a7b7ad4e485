/*
 * Composes the box lines one at a time in a local buffer, prints them centred on successive rows,
 * then polls until a key arrives.
 */
#include "viewer/help_box.h"

#include "console/console.h"
#include "viewer/screen.h"

namespace viewer {

void ShowHelpBox(int16_t row) {
  if (IsColourScreen())
    console::SetColour(15, 4);
  else
    console::SetColour(0, 7);
  for (const HelpLine& line : kHelpBox) {
    char text[kHelpBoxWidth];
    __builtin_memset(text, line.fill, sizeof text);
    // Edges go over the fill; AllLinesFitTheBox keeps the middle off them.
    text[0] = text[kHelpBoxWidth - 1] = kHelpBoxEdge;
    __builtin_memcpy(text + 1 + line.left, line.middle.data, line.middle.length);
    PrintCentred(row++, console::Text(text, kHelpBoxWidth));
  }
  console::SetColour(7, 0);
  while (!console::PollConsoleKey()) {
  }
}

}  // namespace viewer
