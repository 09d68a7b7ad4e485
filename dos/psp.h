// The fields of the program segment prefix that our programs read.
#pragma once

#include <stdint.h>

#include "dos/far_memory.h"

namespace dos::psp {

constexpr uint16_t kMemoryTop = 0x02;         // first segment beyond the program's memory
constexpr uint16_t kEnvironment = 0x2C;       // segment of the environment block
constexpr uint16_t kFirstFcb = 0x5C;
constexpr uint16_t kSecondFcb = 0x6C;
constexpr uint16_t kTailLength = 0x80;        // count byte of the command tail
constexpr uint16_t kTailText = 0x81;          // the tail itself, ended by a CR

}  // namespace dos::psp
