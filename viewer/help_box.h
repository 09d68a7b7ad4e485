// The help box: eight lines of 57 characters, drawn centred from row 6 over
// whatever the screen shows.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace viewer {

constexpr uint16_t kHelpBoxWidth = 57;
constexpr uint16_t kHelpBoxInside = kHelpBoxWidth - 2;  // between the edges
constexpr int16_t kHelpBoxFirstRow = 6;
constexpr char kHelpBoxEdge = '█';

// A line between the box's two edges: `middle` after `left` fill
// characters, then fill characters up to the box's width.
struct HelpLine {
  char fill;
  uint8_t left;
  console::Text middle;
};

// Top to bottom.
constexpr HelpLine kHelpBox[] = {
    {'▀', 21, "  PAGINOR.COM  "},
    {' ', 7, "Use the '/?' switch to display this Screen"},
    {' ', 0, ""},
    {' ', 12, "Use SPLICARD.COM or the command:"},
    {' ', 5, "copy /b paginor.com+YourFile.TXT YourFile.EXE"},
    {' ', 0, ""},
    {' ', 18, "Paginor text viewer"},
    {'▄', 0, ""},
};

constexpr bool AllLinesFitTheBox() {
  for (const HelpLine& line : kHelpBox)
    if (line.left + line.middle.length > kHelpBoxInside) return false;
  return true;
}
static_assert(AllLinesFitTheBox());

// Draws the box over the screen, in white on red (black on grey on a
// monochrome screen), and waits for a key.  The box stays on the screen.
void ShowHelpBox(int16_t first_row);

}  // namespace viewer
