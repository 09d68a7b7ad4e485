// The header of a DOS MZ executable, as the loader reads it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace emu {

struct MzHeader {
  uint16_t last_page_bytes = 0;  // bytes in the last 512-byte page, 0 = full
  uint16_t pages = 0;            // pages the file's load module covers
  uint16_t relocation_count = 0;
  uint16_t header_paragraphs = 0;
  uint16_t min_alloc = 0, max_alloc = 0;  // paragraphs wanted behind the image
  uint16_t ss = 0, sp = 0, ip = 0, cs = 0;  // relative to the load segment
  uint16_t relocation_offset = 0;

  static constexpr size_t kBytes = 28;
  static constexpr uint32_t kPageBytes = 512;

  // Bytes of the file that the size fields cover, header included.
  uint32_t covered_bytes() const;
  uint32_t header_bytes() const { return uint32_t{header_paragraphs} * 16; }
};

struct Relocation {
  uint16_t offset, segment;  // the word at load segment + segment : offset
};

// nullopt unless the bytes start with an MZ header.
std::optional<MzHeader> read_mz_header(std::span<const uint8_t> file);
std::vector<Relocation> read_relocations(const MzHeader& header, std::span<const uint8_t> file);

}  // namespace emu
