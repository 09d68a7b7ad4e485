// The full path under which DOS started this program, where DOS 3.0 and
// later keep it: behind the environment strings.  It is left where it is
// and handed to DOS from there, whole.
#pragma once

#include <stdint.h>

#include "dos/far_memory.h"

namespace viewer {

struct ProgramPath {
  dos::FarPointer start;  // NUL-ended
  uint16_t length;        // 0 when the environment holds no path
};

ProgramPath FindProgramPath();

}  // namespace viewer
