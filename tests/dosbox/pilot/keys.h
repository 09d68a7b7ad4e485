// BIOS key words (scan code in the high byte, character in the low byte) for
// the keys a script names: every printable ASCII character as typed on a US
// keyboard, and a few named keys.  Plain C++, shared by the pilot and the
// host side of the suite.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace pilot {

// The key word for a printable character (20h-7Eh); 0 for anything else.
uint16_t KeyForCharacter(char c);

// The key word for a name such as "enter", "esc" or "f1"; 0 when unknown.
uint16_t KeyForName(console::Text name);

}  // namespace pilot
