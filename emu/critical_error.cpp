// Critical errors (INT 24h). When the disk reports one, DOS calls the
// program's INT 24h handler with the registers and stack frame DOS gives
// it, lets it run until its IRET (which lands on a trap in ROM), and then
// acts on its answer in AL. With no handler of the program's own, the
// settings' default answer is taken at once.
#include "emu/dos.h"
#include "emu/layout.h"

namespace emu {

namespace {

constexpr uint8_t kCriticalVector = 0x24;
// Bits of AH that tell the handler which answers DOS accepts.
constexpr uint8_t kFailAllowed = 0x08, kRetryAllowed = 0x10, kIgnoreAllowed = 0x20;
constexpr uint16_t kHandlerClears = flag::kInterrupt | flag::kTrap;

// DOS 3.3 and later turn an answer that is not allowed into Fail, and a Fail
// that is not allowed into Abort.
CriticalAnswer allowed(CriticalAnswer answer, uint8_t ah) {
  if (answer == CriticalAnswer::Retry && !(ah & kRetryAllowed)) answer = CriticalAnswer::Fail;
  if (answer == CriticalAnswer::Ignore && !(ah & kIgnoreAllowed)) answer = CriticalAnswer::Fail;
  if (answer == CriticalAnswer::Fail && !(ah & kFailAllowed)) answer = CriticalAnswer::Abort;
  return answer;
}

}  // namespace

Outcome Dos::critical_error(Registers& r) {
  const auto error = disk_.pending_critical();
  if (!error) return fail(r, DosError::DriveNotReady);
  r = call_;
  if (vector_is_default(kCriticalVector)) return answer_critical(r, settings_.default_critical_answer, *error);

  critical_ = PendingCritical{call_, *error};
  // The stack as the handler finds it: the return to DOS, the program's
  // registers at its INT 21h, and the return to the program.
  uint16_t sp = call_.sp;
  auto push = [&](uint16_t value) {
    sp = uint16_t(sp - 2);
    memory_.set_word(linear(call_.ss, sp), value);
  };
  push(call_.flags);
  push(call_.cs);
  push(call_.ip);
  for (uint16_t value : {call_.es, call_.ds, call_.bp, call_.di, call_.si, call_.dx, call_.cx,
                         call_.bx, call_.ax})
    push(value);
  push(call_.flags);
  push(memory_map::kRomSegment);
  push(memory_map::kCriticalReturnOffset);

  r.sp = sp;
  r.ax = uint16_t(error->ah() << 8 | DosDisk::kDriveNumber);
  r.di = error->device_code;
  r.bp = memory_map::kDosDataSegment;
  r.si = 0;  // the block device header lies at BP:0
  r.ip = memory_.word(vector_address(kCriticalVector));
  r.cs = memory_.word(vector_address(kCriticalVector) + 2);
  r.flags = uint16_t(r.flags & ~kHandlerClears);
  return Outcome::Done;
}

Outcome Dos::critical_return(Registers& r) {
  if (!critical_) throw NotImplemented("a return from INT 24h with no critical error pending");
  const auto answer = CriticalAnswer(r.al() & 3);
  const PendingCritical pending = *critical_;
  critical_.reset();
  r = pending.call;
  return answer_critical(r, answer, pending.error);
}

// r holds the registers of the INT 21h call that met the error.
Outcome Dos::answer_critical(Registers& r, CriticalAnswer answer, const CriticalError& error) {
  switch (allowed(answer, error.ah())) {
    case CriticalAnswer::Retry:
      r.ip = r.int_ip();  // the INT 21h runs again
      return Outcome::Done;
    case CriticalAnswer::Ignore: {
      uint16_t done = 0;
      disk_.ignore_critical(done);
      r.ax = done;
      return succeed(r);
    }
    case CriticalAnswer::Fail:
      disk_.note_failed_on_int24();
      return fail(r, DosError::FailOnInt24);
    case CriticalAnswer::Abort:
      break;
  }
  return end_program(0, Termination::CriticalError);
}

}  // namespace emu
