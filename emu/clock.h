// The BIOS tick counter at 0040:006C. It advances once every N guest
// instructions (a setting), or with the wall clock at 18.2 ticks a second.
// The PC runs the CPU in slices that end at each tick and writes the counter
// between slices, so busy waits on it work and every run repeats exactly.
#pragma once

#include <chrono>
#include <cstdint>

#include "emu/memory.h"
#include "emu/settings.h"

namespace emu {

class Clock {
 public:
  static constexpr uint32_t kTicksPerDay = 0x1800B0;
  static constexpr double kTicksPerSecond = 1193182.0 / 65536.0;

  Clock(Memory& memory, const Settings& settings);

  // Writes the counter for the time reached after `instructions`.
  void update(uint64_t instructions);
  // Where the current slice of the CPU should end.
  uint64_t slice_end(uint64_t instructions) const;
  uint32_t ticks() const { return ticks_; }

 private:
  uint64_t elapsed_ticks(uint64_t instructions) const;

  Memory& memory_;
  const Settings& settings_;
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  uint32_t ticks_;
};

}  // namespace emu
