// DOS services about the running program.
#pragma once

#include <stdint.h>

namespace dos {

// Major version × 100 + minor version (DOS 3.30 gives 330).
int16_t DosVersion();

// The segment of our program segment prefix (function 62h).
uint16_t PspSegment();

// Ends the program with the given exit code.
[[noreturn]] void Exit(uint8_t code);

// Resizes the memory block that starts at `segment` to `paragraphs`;
// returns the DOS error code, 0 when it worked.
uint16_t ResizeMemory(uint16_t segment, uint16_t paragraphs);

}  // namespace dos
