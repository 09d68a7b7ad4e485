// The DOS directory search (functions 1Ah, 4Eh, 4Fh).
#pragma once

#include <stdint.h>

namespace dos {

namespace attribute {
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Volume = 0x08, Directory = 0x10, Archive = 0x20;
}

// The disk transfer area as find first and find next fill it.
struct [[gnu::packed]] FoundFile {
  uint8_t reserved[21];  // DOS keeps the state of the search here
  uint8_t attributes;
  uint16_t time, date;
  uint32_t size;
  char name[13];  // NUL-ended
};
static_assert(sizeof(FoundFile) == 43);

// Makes `area` the disk transfer area, then searches.  Return the DOS error
// code, 0 when a file was found.
uint16_t FindFirst(const char* pattern, uint8_t attributes, FoundFile& area);
uint16_t FindNext(FoundFile& area);

}  // namespace dos
