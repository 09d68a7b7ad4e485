/*
 * Logs port writes as they come and works out the tones only when asked, by replaying the whole
 * log. The replay feeds a fresh Timer2 and follows the speaker bits, cutting time into stretches,
 * then turns each stretch and the silence after it into a Tone. Since tones() changes no state, it
 * can be called in the middle of a run and again later.
 */
#include "emu/speaker.h"

namespace emu {

namespace {

constexpr uint8_t kSpeakerBits = 0x03;  // timer 2 gate and speaker data

// What the timer makes of the writes to ports 43h and 42h for channel 2.
class Timer2 {
 public:
  void control(uint8_t command) {
    const int channel = command >> 6, access = (command >> 4) & 3;
    if (channel != 2 || access == 0) return;  // another channel, or a latch command
    access_ = Access(access);
    // A new control word starts the byte pair over, so in low-then-high mode the next data byte is
    // a low one.
    high_next_ = false;
  }
  void data(uint8_t value) {
    switch (access_) {
      case Access::Low: divisor_ = value; break;
      case Access::High: divisor_ = uint16_t(value << 8); break;
      case Access::LowThenHigh:
        // The divisor changes only when the high byte arrives, so a half-written pair cuts no
        // tone: A9h then 04h gives 04A9h, which is 1193, about 1000 Hz.
        if (high_next_) divisor_ = uint16_t(low_ | value << 8);
        low_ = value;
        high_next_ = !high_next_;
        break;
    }
  }
  uint16_t divisor() const { return divisor_; }

 private:
  enum class Access { Low = 1, High = 2, LowThenHigh = 3 };
  Access access_ = Access::LowThenHigh;
  bool high_next_ = false;
  uint8_t low_ = 0;
  uint16_t divisor_ = 0;
};

}  // namespace

void Speaker::write(uint16_t port, uint8_t value, uint64_t instruction, uint32_t tick) {
  log_.push_back({port, value, instruction, tick});
  // Kept for read(), so a guest can change the speaker bits and put the others back as they were.
  if (port == port::kSystemControl) system_control_ = value;
}

std::optional<uint8_t> Speaker::read(uint16_t port) const {
  if (port != port::kSystemControl) return std::nullopt;
  return system_control_;
}

// A tone is a stretch of time with the speaker on and one divisor loaded:
// switching the speaker off or loading another divisor ends it.
std::vector<Tone> Speaker::tones(uint64_t now_instruction, uint32_t now_tick) const {
  struct Stretch {
    uint16_t divisor;
    uint64_t start, end;
    uint32_t start_tick, end_tick;
  };
  std::vector<Stretch> stretches;
  Timer2 timer;
  bool on = (kInitialSystemControl & kSpeakerBits) == kSpeakerBits;
  auto end_at = [&](uint64_t instruction, uint32_t tick) {
    stretches.back().end = instruction;
    stretches.back().end_tick = tick;
  };
  for (const PortWrite& w : log_) {
    const bool was_on = on;
    const uint16_t old_divisor = timer.divisor();
    if (w.port == port::kTimerControl) timer.control(w.value);
    if (w.port == port::kTimer2) timer.data(w.value);
    if (w.port == port::kSystemControl) on = (w.value & kSpeakerBits) == kSpeakerBits;
    const bool changed = timer.divisor() != old_divisor;
    // A new divisor while sounding ends one stretch and starts the next at the same instant, which
    // gives a gap of 0. Loading the same divisor again cuts nothing.
    if (was_on && (!on || changed)) end_at(w.instruction, w.tick);
    if (on && (!was_on || changed))
      stretches.push_back({timer.divisor(), w.instruction, w.instruction, w.tick, w.tick});
  }
  if (on && !stretches.empty()) end_at(now_instruction, now_tick);

  std::vector<Tone> tones;
  for (size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& s = stretches[i];
    const Stretch* next = i + 1 < stretches.size() ? &stretches[i + 1] : nullptr;
    tones.push_back({s.divisor, s.end - s.start, next ? next->start - s.end : 0,
                     s.end_tick - s.start_tick, next ? next->start_tick - s.end_tick : 0});
  }
  return tones;
}

}  // namespace emu
