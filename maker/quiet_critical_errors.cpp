/*
 * Replaces interrupt vector 24h for an object's lifetime. The constructor saves the old vector
 * before setting the new one, so nested objects must end in reverse order to restore the right
 * handler.
 */
#include "maker/quiet_critical_errors.h"

#include "dos/intcall.h"
#include "dos/vectors.h"

// The handler itself, in ignore_critical_error.S: AL = 0, IRET.
extern "C" void IgnoreCriticalError();

namespace maker {
namespace {

constexpr uint8_t kCriticalErrorVector = 0x24;

}  // namespace

QuietCriticalErrors::QuietCriticalErrors() : saved_(dos::GetVector(kCriticalErrorVector)) {
  dos::SetVector(kCriticalErrorVector,
                 {dos::OwnSegment(), uint16_t(reinterpret_cast<uintptr_t>(&IgnoreCriticalError))});
}

QuietCriticalErrors::~QuietCriticalErrors() { dos::SetVector(kCriticalErrorVector, saved_); }

}  // namespace maker
