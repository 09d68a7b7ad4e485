// Draws the emulated text screen in a terminal with ANSI escape codes: code
// page 437 glyphs as UTF-8, the 16 PC colours, the BIOS cursor. After the
// first frame only the cells that changed are drawn again.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "emu/pc.h"

namespace emu {

class ScreenPainter {
 public:
  explicit ScreenPainter(std::ostream& out) : out_(out) {}
  void paint(const PC& pc);
  // Leaves the last screen as it is and puts the terminal's cursor below it.
  void finish(const PC& pc);

 private:
  std::ostream& out_;
  std::vector<Cell> shown_;
  int last_attribute_ = -1;
};

// The screen as lines of UTF-8 text, trailing blanks dropped (for --script).
std::string screen_as_text(const PC& pc);

}  // namespace emu
