/*
 * Derives the tick count afresh from the total instructions or the wall time on each update,
 * rather than adding to it, and writes it to the BIOS data area.
 */
#include "emu/clock.h"

#include <algorithm>

#include "emu/layout.h"

namespace emu {

namespace {
constexpr uint64_t kWallClockSlice = 20000;  // instructions between looks at the wall clock
}

Clock::Clock(Memory& memory, const Settings& settings)
    : memory_(memory), settings_(settings), ticks_(settings.start_ticks) {}

uint64_t Clock::elapsed_ticks(uint64_t instructions) const {
  // The lower bound of 1 keeps a setting of 0 from dividing by zero.
  if (!settings_.wall_clock) return instructions / std::max<uint64_t>(settings_.instructions_per_tick, 1);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started_;
  return uint64_t(seconds.count() * kTicksPerSecond);
}

void Clock::update(uint64_t instructions) {
  const uint64_t total = settings_.start_ticks + elapsed_ticks(instructions);
  ticks_ = uint32_t(total % kTicksPerDay);
  memory_.set_dword(linear(memory_map::kBiosDataSegment, bda::kTicks), ticks_);
  if (total >= kTicksPerDay) memory_.set_byte(linear(memory_map::kBiosDataSegment, bda::kMidnight), 1);
}

uint64_t Clock::slice_end(uint64_t instructions) const {
  if (settings_.wall_clock) return instructions + kWallClockSlice;
  const uint64_t n = std::max<uint64_t>(settings_.instructions_per_tick, 1);
  // Gives the next multiple strictly above: with n = 1000, 2500 gives 3000 and 3000 gives 4000, so
  // a slice is not empty.
  return (instructions / n + 1) * n;
}

}  // namespace emu
