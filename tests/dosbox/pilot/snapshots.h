// Copies of the text screen, kept in a memory block of their own until the
// programs have ended, then written to SNAP01.BIN, SNAP02.BIN, ...
//
// File layout: rows, columns, cursor row, cursor column (both from 0), the
// cursor shape word as the BIOS keeps it, two zero bytes; then every cell
// of every row, top to bottom: its character, then its attribute.
#pragma once

#include <stdint.h>

namespace pilot {

constexpr uint16_t kSnapshotHeaderBytes = 8;

// Takes the room for the copies from DOS; returns the DOS error code.
uint16_t ReserveSnapshots();

// Copies the screen; safe inside an interrupt handler (no BIOS or DOS call).
// A copy beyond the room is dropped and counted as lost.
void TakeSnapshot();

uint16_t SnapshotCount();
uint16_t LostSnapshots();

// Writes every copy to its file; returns the first DOS error met.
uint16_t WriteSnapshots();

}  // namespace pilot
