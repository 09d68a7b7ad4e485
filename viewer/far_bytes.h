// Bytes outside our segment as the portable searches read them: at(i).
#pragma once

#include <stdint.h>

#include "dos/far_memory.h"

namespace viewer {

struct FarBytes {
  dos::FarPointer base;

  uint8_t operator()(uint16_t i) const { return dos::ReadByte(base + i); }
};

}  // namespace viewer
