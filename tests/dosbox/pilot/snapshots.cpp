/*
 * Keeps screen copies in equal slots of one DOS memory block and writes them to files later.
 * ReserveSnapshots must succeed before the first TakeSnapshot, because each slot address is
 * counted from the segment in pool. Taking a copy only moves memory; the file calls wait for
 * WriteSnapshots.
 */
#include "tests/dosbox/pilot/snapshots.h"

#include "dos/far_memory.h"
#include "dos/registers.h"
#include "tests/dosbox/pilot/dos_services.h"
#include "tests/dosbox/pilot/screen.h"

namespace pilot {
namespace {

constexpr uint16_t kSlotBytes = kSnapshotHeaderBytes + 50 * 80 * 2;  // the largest screen
// Rounded up to whole paragraphs, so each slot starts at offset 0 of its own segment: 8008 bytes
// take 501 paragraphs.
constexpr uint16_t kSlotParagraphs = (kSlotBytes + 15) / 16;
constexpr uint16_t kSlots = 24;

uint16_t pool = 0;
uint16_t taken = 0;
uint16_t lost = 0;

dos::FarPointer Slot(uint16_t n) { return {uint16_t(pool + n * kSlotParagraphs), 0}; }

uint16_t CellBytes(uint8_t rows, uint8_t columns) { return uint16_t(rows * columns * 2); }

}  // namespace

uint16_t ReserveSnapshots() { return AllocateMemory(kSlotParagraphs * kSlots, pool); }

void TakeSnapshot() {
  if (taken == kSlots) {
    ++lost;
    return;
  }
  const Screen screen = CurrentScreen();
  const dos::FarPointer slot = Slot(taken++);
  // Words lie low byte first in memory, so the rows land in byte 0 and the columns in byte 1.
  dos::WriteWord(slot, dos::Pair(screen.columns, screen.rows));
  dos::WriteWord(slot + 2, dos::Pair(uint8_t(screen.cursor), uint8_t(screen.cursor >> 8)));
  dos::WriteWord(slot + 4, screen.cursor_shape);
  dos::WriteWord(slot + 6, 0);
  const uint16_t bytes = CellBytes(screen.rows, screen.columns);
  for (uint16_t i = 0; i < bytes; i += 2) dos::WriteWord(slot + uint16_t(kSnapshotHeaderBytes + i), dos::ReadWord(screen.cells + i));
}

uint16_t SnapshotCount() { return taken; }
uint16_t LostSnapshots() { return lost; }

uint16_t WriteSnapshots() {
  for (uint16_t n = 0; n < taken; ++n) {
    const dos::FarPointer slot = Slot(n);
    char name[] = "SNAP00.BIN";
    // File numbers start at 1: n = 9 gives SNAP10.BIN.
    name[4] = char('0' + (n + 1) / 10);
    name[5] = char('0' + (n + 1) % 10);
    dos::Handle handle;
    if (uint16_t e = dos::Create(name, 0, handle)) return e;
    const uint16_t bytes = uint16_t(kSnapshotHeaderBytes + CellBytes(dos::ReadByte(slot), dos::ReadByte(slot + 1)));
    const uint16_t e = WriteFile(handle, slot, bytes);
    // Closed before the error is looked at, so a failed write leaves no open handle.
    dos::Close(handle);
    if (e) return e;
  }
  return 0;
}

}  // namespace pilot
