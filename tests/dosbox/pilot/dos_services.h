// The few DOS services the pilot needs besides those in dos/: a memory
// block of its own, the exit code of the program that ran, and writing a
// file from any segment.  Each returns the DOS error code, 0 when it worked.
#pragma once

#include <stdint.h>

#include "dos/far_memory.h"
#include "dos/files.h"

namespace pilot {

uint16_t AllocateMemory(uint16_t paragraphs, uint16_t& segment);

// The exit code of the program that ended last (function 4Dh).
uint8_t ChildExitCode();

uint16_t WriteFile(dos::Handle handle, dos::FarPointer from, uint16_t count);

}  // namespace pilot
