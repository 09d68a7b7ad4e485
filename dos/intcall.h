// The gateway to the BIOS and DOS services.
#pragma once

#include "dos/registers.h"

namespace dos {

enum class Interrupt : uint8_t { Video = 0x10, Keyboard = 0x16, Dos = 0x21 };

// Loads the block (DS and ES included), raises the interrupt and stores all
// registers and the flags back into the block.  Callers set DS and ES to
// their own segment unless the call wants another.
extern "C" void IntCall(Interrupt number, Registers& registers);

// Our own segment: code, data and stack share it.
inline uint16_t OwnSegment() {
  uint16_t segment;
  asm("mov %%ds, %0" : "=r"(segment));
  return segment;
}

// A block with DS and ES set to our segment, the usual starting point.
// Out of line: the programs are small, and every call site saves the code.
Registers Call(uint16_t ax);

}  // namespace dos
