#include "maker/memory.h"

#include <stdint.h>

#include "dos/intcall.h"
#include "dos/process.h"

// The end of the stack, the last byte the maker needs (see dos/tiny.ld).
extern "C" char __memory_end[];

namespace maker {

void HandBackMemory() {
  const uint32_t bytes = uint32_t(reinterpret_cast<uintptr_t>(__memory_end));
  // The block starts at the PSP, which is our segment (the tiny model).
  // A refusal changes nothing the maker needs, so it is not reported.
  dos::ResizeMemory(dos::OwnSegment(), uint16_t((bytes + 15) / 16));
}

}  // namespace maker
