/*
 * Each function loads one DOS request into registers, raises interrupt 21h and splits the answer
 * into a result and an error code. Carry decides which of the two AX holds.
 */
#include "dos/files.h"

#include "dos/intcall.h"

namespace dos {
namespace {

uint16_t Error(const Registers& r) { return r.carry() ? r.ax : 0; }

uint16_t Address(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }

}  // namespace

uint16_t Open(const char* path, uint8_t access_mode, Handle& handle) {
  Registers r = Call(Pair(0x3D, access_mode));
  r.dx = Address(path);
  IntCall(Interrupt::Dos, r);
  // After a failure this is the error code, so test the return value before using the handle.
  handle = r.ax;
  return Error(r);
}

uint16_t Create(const char* path, uint16_t attributes, Handle& handle) {
  // An existing file of that name is cut to zero length.
  Registers r = Call(0x3C00);
  r.cx = attributes;
  r.dx = Address(path);
  IntCall(Interrupt::Dos, r);
  handle = r.ax;
  return Error(r);
}

uint16_t Close(Handle handle) {
  Registers r = Call(0x3E00);
  r.bx = handle;
  IntCall(Interrupt::Dos, r);
  return Error(r);
}

uint16_t Read(Handle handle, void* buffer, uint16_t count, uint16_t& done) {
  Registers r = Call(0x3F00);
  r.bx = handle;
  r.cx = count;
  r.dx = Address(buffer);
  IntCall(Interrupt::Dos, r);
  // Fewer bytes than asked for, or 0 at the end of the file, is not an error.
  done = r.carry() ? 0 : r.ax;
  return Error(r);
}

uint16_t Seek(Handle handle, uint8_t method, int32_t offset, uint32_t& position) {
  Registers r = Call(Pair(0x42, method));
  r.bx = handle;
  // CX takes the high half: -2 travels as FFFFh and FFFEh.
  r.cx = uint16_t(uint32_t(offset) >> 16);
  r.dx = uint16_t(offset);
  IntCall(Interrupt::Dos, r);
  position = uint32_t(r.dx) << 16 | r.ax;
  return Error(r);
}

}  // namespace dos
