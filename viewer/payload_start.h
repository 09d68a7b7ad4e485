// Where the text payload starts in a text-bearing executable: right behind
// the stub, whose size the size fields of its MZ header give.  Plain C++,
// tested on the host.
#pragma once

#include <stdint.h>

namespace viewer {

// The two size fields of an MZ header, as they follow the "MZ" signature.
struct [[gnu::packed]] MzSizeFields {
  uint16_t signature;
  uint16_t last_page_bytes;  // bytes in the last 512-byte page, 0 when it is full
  uint16_t pages;            // 512-byte pages, the last one counted even when partial
};

// The file size the header covers, in 32 bits so that no stub size
// overflows.
constexpr uint32_t PayloadStart(const MzSizeFields& header) {
  const uint32_t whole_pages = uint32_t(header.pages) * 512;
  return header.last_page_bytes ? whole_pages - 512 + header.last_page_bytes : whole_pages;
}

}  // namespace viewer
