// The maker's error handling: an error number, a jump back to the restart
// point of the main sequence, and the table of messages shown for a number.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

// The maker's own error numbers; DOS error codes reach the user through
// MapDosError.
namespace error {
constexpr uint8_t BadFileName = 52, StubMissing = 99, EmptyTextFile = 100, ExecutableExists = 101,
                  BadLength = 150, NoCommandInterpreter = 102, PathTooLong = 103, UnsafeDirectory = 104;
}

// The pending error; 0 when none is pending.
extern uint8_t error_number;

// Filled by __builtin_setjmp in the main sequence; RaiseError jumps back to it.
extern void* restart_point[5];

// Records the number and jumps back to the restart point.
[[noreturn]] void RaiseError(uint8_t number);

// A DOS error code as the maker numbers it: 1->54, 2->53, 3->76, 4->67,
// 5->75, 6->52, 15->68, any other code keeps its value (cut to a byte).
uint8_t MapDosError(uint16_t dos_code);

// The message for an error number; a number without a message gives
// "Undefined, Write down ERROR Number".
console::Text ErrorMessage(uint8_t number);

}  // namespace maker
