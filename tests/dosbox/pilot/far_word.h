// Writing a 16-bit word outside our segment, low byte first.
#pragma once

#include "dos/far_memory.h"

namespace pilot {

inline void WriteWord(dos::FarPointer p, uint16_t value) {
  dos::WriteByte(p, uint8_t(value));
  dos::WriteByte(p + 1, uint8_t(value >> 8));
}

}  // namespace pilot
