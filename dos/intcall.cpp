/*
 * Prepares register blocks for calls whose pointers lie in our segment.
 */
#include "dos/intcall.h"

namespace dos {

Registers Call(uint16_t ax) {
  Registers r;
  r.ax = ax;
  r.ds = r.es = OwnSegment();
  return r;
}

}  // namespace dos
