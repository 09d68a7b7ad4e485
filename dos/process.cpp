/*
 * Fills a register block, passes it through the DOS interrupt and, except in Exit, takes the
 * answer from the same block.
 */
#include "dos/process.h"

#include "dos/intcall.h"

namespace dos {

int16_t DosVersion() {
  Registers r = Call(0x3000);
  IntCall(Interrupt::Dos, r);
  return int16_t(r.al() * 100 + r.ah());
}

uint16_t PspSegment() {
  Registers r = Call(0x6200);
  IntCall(Interrupt::Dos, r);
  return r.bx;
}

void Exit(uint8_t code) {
  Registers r = Call(Pair(0x4C, code));
  IntCall(Interrupt::Dos, r);
  __builtin_unreachable();
}

uint16_t ResizeMemory(uint16_t segment, uint16_t paragraphs) {
  Registers r = Call(0x4A00);
  r.es = segment;
  r.bx = paragraphs;
  IntCall(Interrupt::Dos, r);
  // AX counts as an error code only when carry is set.
  return r.carry() ? r.ax : 0;
}

}  // namespace dos
