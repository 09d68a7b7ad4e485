// Where things live in the emulated PC's first megabyte, and the named
// fields of the structures that programs read there.
#pragma once

#include <cstdint>

namespace emu {

constexpr uint32_t linear(uint16_t segment, uint16_t offset) {
  return (uint32_t{segment} << 4) + offset;
}

namespace memory_map {
constexpr uint32_t kMappedBytes = 0x110000;  // 1 MB and the 64 KB above it (A20 on)
constexpr uint16_t kVectorSegment = 0x0000;  // 256 interrupt vectors
constexpr uint16_t kBiosDataSegment = 0x0040;
constexpr uint16_t kDosDataSegment = 0x0070;  // the block device header INT 24h points at
constexpr uint16_t kArenaStart = 0x0200;      // first paragraph DOS hands out
constexpr uint16_t kArenaEnd = 0xA000;        // 640 KB
constexpr uint16_t kColourVideoSegment = 0xB800;
constexpr uint16_t kMonoVideoSegment = 0xB000;
// "ROM": every vector starts out pointing at a stub INT n / IRET here, so a
// program that calls an old vector far reaches the same service.
constexpr uint16_t kRomSegment = 0xF000;
constexpr uint16_t stub_offset(uint8_t vector) { return uint16_t(vector * 4); }
// A guest INT 24h handler returns (IRET) to this INT instruction, which hands
// control back to the DOS call that met the critical error.
constexpr uint16_t kCriticalReturnOffset = 0x0400;
constexpr uint8_t kCriticalReturnVector = 0xFE;
}  // namespace memory_map

// Program segment prefix.
namespace psp {
constexpr uint16_t kInt20 = 0x00;          // CD 20
constexpr uint16_t kMemoryTop = 0x02;      // first segment behind the program's block
constexpr uint16_t kTerminateVector = 0x0A;  // saved INT 22h, 23h, 24h
constexpr uint16_t kBreakVector = 0x0E;
constexpr uint16_t kCriticalVector = 0x12;
constexpr uint16_t kParent = 0x16;
constexpr uint16_t kHandleTable = 0x18;  // 20 bytes
constexpr uint16_t kEnvironment = 0x2C;
constexpr uint16_t kHandleCount = 0x32;
constexpr uint16_t kHandleTablePointer = 0x34;
constexpr uint16_t kDosCall = 0x50;  // CD 21 CB
constexpr uint16_t kFcb1 = 0x5C;
constexpr uint16_t kFcb2 = 0x6C;
constexpr uint16_t kTailCount = 0x80;
constexpr uint16_t kTailText = 0x81;
constexpr uint16_t kDefaultDta = 0x80;
constexpr uint16_t kParagraphs = 0x10;
constexpr int kMaxTail = 126;  // characters before the CR
}  // namespace psp

// BIOS data area, offsets in segment 40h.
namespace bda {
constexpr uint16_t kEquipment = 0x10;
constexpr uint16_t kMemoryKb = 0x13;
constexpr uint16_t kKeyboardHead = 0x1A;
constexpr uint16_t kKeyboardTail = 0x1C;
constexpr uint16_t kKeyboardBuffer = 0x1E;
constexpr uint16_t kKeyboardBufferEnd = 0x3E;
constexpr uint16_t kVideoMode = 0x49;
constexpr uint16_t kColumns = 0x4A;
constexpr uint16_t kPageBytes = 0x4C;
constexpr uint16_t kPageStart = 0x4E;
constexpr uint16_t kCursorPositions = 0x50;  // 8 pages of (column, row)
constexpr uint16_t kCursorShape = 0x60;      // end line, start line
constexpr uint16_t kActivePage = 0x62;
constexpr uint16_t kCrtPort = 0x63;
constexpr uint16_t kModeControl = 0x65;
constexpr uint16_t kPalette = 0x66;
constexpr uint16_t kTicks = 0x6C;
constexpr uint16_t kMidnight = 0x70;
constexpr uint16_t kKeyboardStart = 0x80;
constexpr uint16_t kKeyboardEnd = 0x82;
constexpr uint16_t kRowsMinusOne = 0x84;
constexpr uint16_t kCharacterHeight = 0x85;
constexpr uint16_t kEgaInfo = 0x87;
constexpr uint16_t kEgaSwitches = 0x88;
}  // namespace bda

// Disk transfer area as find first / find next fill it.
namespace dta {
constexpr uint16_t kDrive = 0x00;          // search state kept by DOS: drive,
constexpr uint16_t kSearchName = 0x01;     // the name pattern in FCB form,
constexpr uint16_t kSearchAttributes = 0x0C;  // the attributes asked for
constexpr uint16_t kAttributes = 0x15;
constexpr uint16_t kTime = 0x16;
constexpr uint16_t kDate = 0x18;
constexpr uint16_t kSize = 0x1A;
constexpr uint16_t kName = 0x1E;  // 13 bytes, NUL-ended
constexpr uint16_t kNameBytes = 13;
}  // namespace dta

// Parameter block of INT 21h 4B00h.
namespace exec_block {
constexpr uint16_t kEnvironment = 0x00;
constexpr uint16_t kTail = 0x02;  // far pointer
constexpr uint16_t kFcb1 = 0x06;  // far pointer
constexpr uint16_t kFcb2 = 0x0A;  // far pointer
}  // namespace exec_block

// Fields of a file control block that the name parser fills.
namespace fcb {
constexpr uint16_t kDrive = 0x00;
constexpr uint16_t kName = 0x01;  // 8 bytes, blank padded
constexpr uint16_t kExtension = 0x09;  // 3 bytes
constexpr uint16_t kParsedBytes = 12;
constexpr uint16_t kDefaultBytes = 16;  // room for each FCB in the PSP
}  // namespace fcb

}  // namespace emu
