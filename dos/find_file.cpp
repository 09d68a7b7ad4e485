/*
 * Runs a directory search whose state lives in the caller's FoundFile, not here.
 */
#include "dos/find_file.h"

#include "dos/intcall.h"

namespace dos {
namespace {

uint16_t Address(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }

void SetTransferArea(FoundFile& area) {
  Registers r = Call(0x1A00);
  r.dx = Address(&area);
  IntCall(Interrupt::Dos, r);
}

uint16_t Search(Registers& r) {
  IntCall(Interrupt::Dos, r);
  return r.carry() ? r.ax : 0;
}

}  // namespace

uint16_t FindFirst(const char* pattern, uint8_t attributes, FoundFile& area) {
  SetTransferArea(area);
  Registers r = Call(0x4E00);
  r.cx = attributes;
  r.dx = Address(pattern);
  return Search(r);
}

uint16_t FindNext(FoundFile& area) {
  // DOS resumes from the current transfer area, so this must be the area FindFirst filled, set
  // again in case another search replaced it.
  SetTransferArea(area);
  Registers r = Call(0x4F00);
  return Search(r);
}

}  // namespace dos
