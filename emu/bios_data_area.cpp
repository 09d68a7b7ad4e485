/*
 * Clears the 256 bytes of the data area and then fills in the fields that follow from the settings
 * and the row count: equipment, memory size, an empty keyboard buffer, the text mode, cursor and
 * tick count. The colour setting picks between paired values for a colour or a monochrome adapter,
 * and the EGA fields come last so that other adapters can return before them.
 */
#include "emu/bios_data_area.h"

#include "emu/layout.h"
#include "emu/screen.h"

namespace emu {

namespace {

constexpr uint16_t kEquipmentColour80 = 0x0020, kEquipmentMono = 0x0030;  // initial video mode bits
constexpr uint16_t kMemoryKb = 640;
constexpr uint16_t kColourCrtPort = 0x3D4, kMonoCrtPort = 0x3B4;
constexpr uint8_t kModeControlText = 0x29, kColourPalette = 0x30;
constexpr uint8_t kEgaInfo256K = 0x60, kEgaInfoMonoMonitor = 0x02;
constexpr uint8_t kEgaSwitchesColour = 0x09, kEgaSwitchesMono = 0x0B;

// Rounds up to a multiple of 256 bytes: 4000 becomes 4096.
uint16_t page_bytes(int rows) { return uint16_t((rows * Screen::kColumns * 2 + 0xFF) & ~0xFF); }

uint8_t character_height(bool colour, int rows) {
  if (rows > 25) return 8;
  return colour ? 16 : 14;
}

}  // namespace

void init_bios_data_area(Memory& memory, const Settings& settings, int rows) {
  auto at = [](uint16_t field) { return linear(memory_map::kBiosDataSegment, field); };
  const bool colour = settings.colour;
  // Has to come first: fields not set below, such as the EGA ones without an EGA, then read as 0.
  memory.fill(at(0), 0, 0x100);
  memory.set_word(at(bda::kEquipment), colour ? kEquipmentColour80 : kEquipmentMono);
  memory.set_word(at(bda::kMemoryKb), kMemoryKb);
  // Equal head and tail mean that no key is waiting.
  memory.set_word(at(bda::kKeyboardHead), bda::kKeyboardBuffer);
  memory.set_word(at(bda::kKeyboardTail), bda::kKeyboardBuffer);
  memory.set_word(at(bda::kKeyboardStart), bda::kKeyboardBuffer);
  memory.set_word(at(bda::kKeyboardEnd), bda::kKeyboardBufferEnd);

  memory.set_byte(at(bda::kVideoMode), colour ? video_mode::kColourText : video_mode::kMonoText);
  memory.set_word(at(bda::kColumns), Screen::kColumns);
  memory.set_word(at(bda::kPageBytes), page_bytes(rows));
  memory.set_word(at(bda::kPageStart), 0);
  // The settings count from 1 and the BIOS from 0; the column goes in the low byte, the row above
  // it.
  memory.set_byte(at(bda::kCursorPositions), uint8_t(settings.cursor_column - 1));
  memory.set_byte(at(bda::kCursorPositions) + 1, uint8_t(settings.cursor_row - 1));
  memory.set_word(at(bda::kCursorShape), colour ? cursor_shape::kColour : cursor_shape::kMono);
  memory.set_byte(at(bda::kActivePage), 0);
  memory.set_word(at(bda::kCrtPort), colour ? kColourCrtPort : kMonoCrtPort);
  memory.set_byte(at(bda::kModeControl), kModeControlText);
  memory.set_byte(at(bda::kPalette), colour ? kColourPalette : 0);
  memory.set_dword(at(bda::kTicks), settings.start_ticks);

  if (!settings.ega) return;  // the fields below are kept by EGA and later BIOSes only
  memory.set_byte(at(bda::kRowsMinusOne), uint8_t(rows - 1));
  memory.set_word(at(bda::kCharacterHeight), character_height(colour, rows));
  memory.set_byte(at(bda::kEgaInfo), uint8_t(kEgaInfo256K | (colour ? 0 : kEgaInfoMonoMonitor)));
  memory.set_byte(at(bda::kEgaSwitches), colour ? kEgaSwitchesColour : kEgaSwitchesMono);
}

}  // namespace emu
