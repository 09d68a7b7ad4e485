// Waiting for clock ticks.
#include "console/console.h"
#include "dos/bios_data.h"

namespace console {

void PauseTicks(int16_t ticks) {
  uint16_t remaining = ticks < 0 ? uint16_t(-ticks) : uint16_t(ticks);
  // The low byte is enough because only a change counts; a wait that begins mid-tick has a short
  // first tick.
  uint8_t last = uint8_t(dos::BiosData(&dos::BiosDataArea::tick_count));
  while (remaining) {
    const uint8_t now = uint8_t(dos::BiosData(&dos::BiosDataArea::tick_count));
    if (now != last) {
      last = now;
      --remaining;
    }
  }
}

}  // namespace console
