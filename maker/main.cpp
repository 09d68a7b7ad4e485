// Placeholder main sequence: shows the console at work.
#include "console/console.h"

extern "C" void ProgramMain() {
  using namespace console;
  SetColour(7, 1);
  ClearScreen();
  PutLine("SPLICARD console check: \x01 glyph, tab\there, bell\a.");
  SetColour(14, 4);
  PutText("Press a key...");
  WaitKey();
  SetColour(7, 0);
  PutLine("");
}
