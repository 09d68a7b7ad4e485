// The BIOS data area at 0040:0000 as a BIOS leaves it after start-up, for
// the adapter and screen the settings describe.
#pragma once

#include "emu/memory.h"
#include "emu/settings.h"

namespace emu {

namespace video_mode {
constexpr uint8_t kColourText = 0x03, kMonoText = 0x07;
}

namespace cursor_shape {
constexpr uint16_t kColour = 0x0607, kMono = 0x0B0C;  // start line, end line
}

void init_bios_data_area(Memory& memory, const Settings& settings, int rows);

}  // namespace emu
