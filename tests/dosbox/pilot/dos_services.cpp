/*
 * Each wrapper loads the registers, issues the DOS interrupt and takes its result from AX or its
 * low byte.
 */
#include "tests/dosbox/pilot/dos_services.h"

#include "dos/intcall.h"

namespace pilot {

uint16_t AllocateMemory(uint16_t paragraphs, uint16_t& segment) {
  dos::Registers r = dos::Call(0x4800);
  r.bx = paragraphs;
  dos::IntCall(dos::Interrupt::Dos, r);
  // When the call fails AX holds the error code instead, so callers must check the return value
  // before using segment.
  segment = r.ax;
  return r.carry() ? r.ax : 0;
}

uint8_t ChildExitCode() {
  dos::Registers r = dos::Call(0x4D00);
  dos::IntCall(dos::Interrupt::Dos, r);
  return r.al();
}

uint16_t WriteFile(dos::Handle handle, dos::FarPointer from, uint16_t count) {
  dos::Registers r = dos::Call(0x4000);
  r.bx = handle;
  r.cx = count;
  r.ds = from.segment;
  r.dx = from.offset;
  dos::IntCall(dos::Interrupt::Dos, r);
  if (r.carry()) return r.ax;
  return r.ax == count ? 0 : 0x27;  // a short write: the disk is full
}

}  // namespace pilot
