/*
 * Wraps the DOS calls that parse a file name and run a program. Pointers go to DOS as 16-bit
 * offsets, paired with our own segment.
 */
#include "dos/exec.h"

#include "dos/intcall.h"

namespace dos {
namespace {

uint16_t Address(const void* p) { return uint16_t(reinterpret_cast<uintptr_t>(p)); }

// The parameter block in the layout DOS reads: far pointers as offset and
// segment.
struct [[gnu::packed]] ParameterBlock {
  // With 0 here DOS gives the new program a copy of our environment.
  uint16_t environment;
  uint16_t tail_offset, tail_segment;
  uint16_t first_offset, first_segment;
  uint16_t second_offset, second_segment;
};

}  // namespace

const char* ParseFileName(const char* text, uint8_t flags, FileControlBlock& fcb) {
  Registers r = Call(Pair(0x29, flags));
  r.si = Address(text);
  r.di = Address(&fcb);
  IntCall(Interrupt::Dos, r);
  // DOS leaves SI just past the parsed name: from 0200h to 0205h means text + 5.
  return text + (r.si - Address(text));
}

uint16_t Execute(const char* path, const ExecBlock& block) {
  const uint16_t segment = OwnSegment();
  const ParameterBlock parameters = {block.environment, Address(block.tail),  segment, Address(block.first),
                                     segment,           Address(block.second), segment};
  Registers r = Call(0x4B00);
  r.dx = Address(path);
  r.bx = Address(&parameters);
  IntCall(Interrupt::Dos, r);
  // AX is an error code only when carry is set.
  return r.carry() ? r.ax : 0;
}

}  // namespace dos
