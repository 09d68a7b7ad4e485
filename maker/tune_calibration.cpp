#include "maker/tune_calibration.h"

#include "dos/bios_data.h"

namespace maker::tune {

namespace {

constexpr uint16_t kUnitsPerTick = 54;

uint32_t passes_per_unit = 1;
// The most units one busy loop can wait without its count overflowing.
uint16_t units_per_loop = 0xFFFF;

uint8_t TickLowByte() { return uint8_t(dos::BiosData(&dos::BiosDataArea::tick_count)); }

// The one busy loop behind both the calibration and the waits, so that a
// pass costs the same in both: up to `passes` passes, each reading the tick
// counter; it stops early once (low byte & mask) differs from `expected`.
// A mask of 0 never stops early.  Gives the passes left over.
[[gnu::noinline]] uint32_t BusyPasses(uint32_t passes, uint8_t mask, uint8_t expected) {
  while (passes != 0 && (TickLowByte() & mask) == expected) --passes;
  return passes;
}

}  // namespace

void Calibrate() {
  const uint8_t before = TickLowByte();
  while (TickLowByte() == before) {
  }
  constexpr uint32_t kMostPasses = 0xFFFFFFFF;
  const uint32_t counted = kMostPasses - BusyPasses(kMostPasses, 0xFF, TickLowByte());
  passes_per_unit = counted / kUnitsPerTick;
  if (passes_per_unit == 0) passes_per_unit = 1;
  const uint32_t most = kMostPasses / passes_per_unit;
  units_per_loop = most < 0xFFFF ? uint16_t(most) : uint16_t(0xFFFF);
}

// One loop for the whole wait where the count fits, so that the time per
// unit is the calibrated one with no extra cost per unit.
void WaitUnits(uint16_t units) {
  while (units != 0) {
    const uint16_t now = units < units_per_loop ? units : units_per_loop;
    BusyPasses(now * passes_per_unit, 0, 0);
    units = uint16_t(units - now);
  }
}

}  // namespace maker::tune
