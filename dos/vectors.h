// Reading and setting interrupt vectors through DOS (functions 35h, 25h).
#pragma once

#include <stdint.h>

#include "dos/far_memory.h"

namespace dos {

FarPointer GetVector(uint8_t number);
void SetVector(uint8_t number, FarPointer handler);

}  // namespace dos
