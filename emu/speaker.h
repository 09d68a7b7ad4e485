// The PC speaker: channel 2 of the interval timer (ports 43h and 42h) and
// the speaker gate bits 0-1 of port 61h. Every write is logged with its
// time; tones() turns the log into the tones a listener would hear.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace emu {

namespace port {
constexpr uint16_t kTimer2 = 0x42, kTimerControl = 0x43, kSystemControl = 0x61;
}

struct PortWrite {
  uint16_t port;
  uint8_t value;
  uint64_t instruction;  // guest instructions executed before the write
  uint32_t tick;         // BIOS tick counter at the write
};

struct Tone {
  static constexpr double kTimerHz = 1193182.0;
  uint16_t divisor;            // as loaded into channel 2 (0 means 65536)
  uint64_t on_instructions;    // how long the speaker sounded this divisor
  uint64_t gap_instructions;   // silence before the next tone (0 after the last)
  uint32_t on_ticks, gap_ticks;  // the same, counted in BIOS tick changes
  double frequency() const { return kTimerHz / (divisor == 0 ? 65536.0 : divisor); }
};

class Speaker {
 public:
  static constexpr uint8_t kInitialSystemControl = 0x30;  // speaker off, gate off

  static bool handles(uint16_t port) {
    return port == port::kTimer2 || port == port::kTimerControl || port == port::kSystemControl;
  }
  void write(uint16_t port, uint8_t value, uint64_t instruction, uint32_t tick);
  // Only port 61h can be read: it gives back the last value written.
  std::optional<uint8_t> read(uint16_t port) const;

  const std::vector<PortWrite>& log() const { return log_; }
  // `now` ends a tone that still sounds.
  std::vector<Tone> tones(uint64_t now_instruction, uint32_t now_tick) const;

 private:
  std::vector<PortWrite> log_;
  uint8_t system_control_ = kInitialSystemControl;
};

}  // namespace emu
