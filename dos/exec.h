// Starting another program (function 4B00h) and the file-name parser that
// fills its file control blocks (function 29h).
#pragma once

#include <stdint.h>

namespace dos {

// An unopened file control block, as function 29h fills it.
struct [[gnu::packed]] FileControlBlock {
  uint8_t drive;
  char name[8];
  char extension[3];
  uint8_t rest[25];
};
static_assert(sizeof(FileControlBlock) == 37);

namespace parse {
constexpr uint8_t SkipLeadingSeparators = 0x01;
}

// Parses the name at `text` into `fcb`; returns where the parser stopped.
const char* ParseFileName(const char* text, uint8_t flags, FileControlBlock& fcb);

// What function 4B00h hands the new program.  Every pointer lies in our
// segment; the environment is a segment of its own.
struct ExecBlock {
  uint16_t environment;
  const void* tail;  // count byte, text, carriage return
  const FileControlBlock* first;
  const FileControlBlock* second;
};

// Loads and runs the program at `path` until it ends; returns the DOS
// error code of the load, 0 when the program ran.
uint16_t Execute(const char* path, const ExecBlock& block);

}  // namespace dos
