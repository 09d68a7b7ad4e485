// Leaving room for the command interpreter.
#pragma once

namespace maker {

// Shrinks the maker's memory block to its code, data and stack, so that
// DOS has the rest to give the command interpreter.
void HandBackMemory();

}  // namespace maker
