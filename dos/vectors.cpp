/*
 * Passes a handler's far address through DOS in register pairs: ES:BX when reading a vector, DS:DX
 * when setting one.
 */
#include "dos/vectors.h"

#include "dos/intcall.h"

namespace dos {

FarPointer GetVector(uint8_t number) {
  Registers r = Call(Pair(0x35, number));
  IntCall(Interrupt::Dos, r);
  return {r.es, r.bx};
}

void SetVector(uint8_t number, FarPointer handler) {
  Registers r = Call(Pair(0x25, number));
  r.ds = handler.segment;
  r.dx = handler.offset;
  IntCall(Interrupt::Dos, r);
}

}  // namespace dos
