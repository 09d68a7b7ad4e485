#include "tests/dosbox/pilot/ticker.h"

#include "tests/dosbox/pilot/keyboard_buffer.h"
#include "tests/dosbox/pilot/screen.h"
#include "tests/dosbox/pilot/snapshots.h"

namespace pilot {
namespace {

// Everything the handler keeps between ticks.  `volatile` where the main
// line reads or writes it while ticks may come.
struct Feed {
  const Step* steps = nullptr;
  uint16_t next = 0;
  uint16_t end = 0;
  volatile bool active = false;
  uint16_t ticks_in_step = 0;
  uint16_t ticks_since_key = 0;
  uint16_t pace = 2;
  uint32_t last_signature = 0;
  uint16_t settled_ticks = 0;
};

Feed feed;
GiveUps give_ups;

void NextStep() {
  ++feed.next;
  feed.ticks_in_step = 0;
  feed.settled_ticks = 0;
  feed.last_signature = ~ScreenSignature();
}

void GiveUp() {
  if (give_ups.count < GiveUps::kCapacity) give_ups.steps[give_ups.count++] = feed.next;
  NextStep();
}

// The program is waiting for a key: since the last key went in, it asked
// for one and found the buffer empty, and the screen has not changed for a
// few ticks.  (A program blocked in INT 16h 00h asks only once, so the
// request counts from the last key, not from the start of the step.)
bool ProgramIdle() {
  const uint32_t signature = ScreenSignature();
  feed.settled_ticks = signature == feed.last_signature ? uint16_t(feed.settled_ticks + 1) : 0;
  feed.last_signature = signature;
  return pilot_key_wanted && feed.settled_ticks >= kSettleTicks && KeyBufferEmpty();
}

// Works on the current step; true when it is done and the next may start
// within the same tick.
bool Advance(const Step& step) {
  switch (step.action) {
    case Action::Pause:
      return feed.ticks_in_step >= step.value;
    case Action::Pace:
      feed.pace = step.value ? step.value : 1;
      return true;
    case Action::Key:
      if (feed.ticks_since_key < feed.pace || !PushKey(step.value)) return false;
      feed.ticks_since_key = 0;
      pilot_key_wanted = 0;
      return true;
    case Action::Snap:
      TakeSnapshot();
      return true;
    case Action::Wait:
      return ScreenShows(step.text);
    case Action::Idle:
      return ProgramIdle();
    case Action::Run:
    case Action::Shell:
      return false;  // the next program's steps wait for it
  }
  return false;
}

constexpr bool Waits(Action action) { return action == Action::Wait || action == Action::Idle; }

}  // namespace

void BeginSteps(const Step* steps, uint16_t first, uint16_t end) {
  feed.steps = steps;
  feed.next = uint16_t(first - 1);
  feed.end = end;
  feed.ticks_since_key = 0xFFFF;
  pilot_key_wanted = 0;
  NextStep();
  feed.active = true;
}

uint16_t EndSteps() {
  feed.active = false;
  return feed.next;
}

const GiveUps& StepsGivenUp() { return give_ups; }

}  // namespace pilot

volatile uint8_t pilot_key_wanted = 0;

extern "C" void PilotTick() {
  using namespace pilot;
  if (!feed.active) return;
  if (feed.ticks_since_key != 0xFFFF) ++feed.ticks_since_key;
  ++feed.ticks_in_step;
  while (feed.next < feed.end) {
    const Step& step = feed.steps[feed.next];
    if (Advance(step)) {
      NextStep();
    } else {
      if (Waits(step.action) && feed.ticks_in_step >= kWaitLimit) GiveUp();
      return;
    }
  }
}
