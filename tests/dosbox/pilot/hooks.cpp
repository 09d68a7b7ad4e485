#include "tests/dosbox/pilot/hooks.h"

#include "dos/intcall.h"
#include "dos/vectors.h"

// An interrupt vector as the processor reads it: offset first.
struct Vector {
  uint16_t offset;
  uint16_t segment;
};

// hooks.S: the handlers, and the vectors they pass on to.
extern "C" {
void PilotTimerHook();
void PilotKeyboardHook();
void PilotDosHook();
extern Vector pilot_old_timer, pilot_old_keyboard, pilot_old_dos;
}

namespace pilot {
namespace {

struct Hook {
  uint8_t vector;
  void (*handler)();
  Vector* previous;
};

// The clock hook last, so that it never sees the others half in place.
constexpr Hook kHooks[] = {
    {0x16, PilotKeyboardHook, &pilot_old_keyboard},
    {0x21, PilotDosHook, &pilot_old_dos},
    {0x1C, PilotTimerHook, &pilot_old_timer},
};

}  // namespace

void InstallHooks() {
  for (const Hook& hook : kHooks) {
    const dos::FarPointer previous = dos::GetVector(hook.vector);
    *hook.previous = {previous.offset, previous.segment};
    dos::SetVector(hook.vector, {dos::OwnSegment(), uint16_t(reinterpret_cast<uintptr_t>(hook.handler))});
  }
}

void RemoveHooks() {
  for (int i = int(sizeof kHooks / sizeof kHooks[0]) - 1; i >= 0; --i) {
    const Vector& previous = *kHooks[i].previous;
    dos::SetVector(kHooks[i].vector, {previous.segment, previous.offset});
  }
}

}  // namespace pilot
