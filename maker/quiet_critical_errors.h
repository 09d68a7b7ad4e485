// While an object of this kind lives, a critical error (a drive not ready
// and the like) is answered with "ignore" at once, without the system's
// prompt; the system's handler comes back when the object goes.  Only the
// two quiet queries use it: FileExists and the current-directory read.
#pragma once

#include "dos/far_memory.h"

namespace maker {

class QuietCriticalErrors {
 public:
  QuietCriticalErrors();
  ~QuietCriticalErrors();
  QuietCriticalErrors(const QuietCriticalErrors&) = delete;
  QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

 private:
  dos::FarPointer saved_;
};

}  // namespace maker
