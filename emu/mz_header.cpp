/*
 * Decodes the MZ header and the relocation table from the bytes of an executable file. The fields
 * are read as little-endian words at fixed offsets, and whether the sizes fit together is left to
 * the caller.
 */
#include "emu/mz_header.h"

namespace emu {

namespace {

// The caller must make sure that offset + 1 lies within the bytes.
uint16_t word_at(std::span<const uint8_t> bytes, size_t offset) {
  return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

// Field offsets of the header.
constexpr size_t kLastPage = 2, kPages = 4, kRelocations = 6, kHeaderParagraphs = 8,
                 kMinAlloc = 10, kMaxAlloc = 12, kSs = 14, kSp = 16, kIp = 20, kCs = 22,
                 kRelocationTable = 24;

}  // namespace

uint32_t MzHeader::covered_bytes() const {
  if (pages == 0) return 0;
  // The last page may be partly used: 3 pages with 100 bytes in the last cover 2 * 512 + 100 =
  // 1124 bytes.
  return last_page_bytes == 0 ? pages * kPageBytes : (pages - 1u) * kPageBytes + last_page_bytes;
}

std::optional<MzHeader> read_mz_header(std::span<const uint8_t> file) {
  // This length check covers all the fixed-offset reads below; either order of the signature
  // letters is accepted.
  if (file.size() < MzHeader::kBytes) return std::nullopt;
  const bool signed_mz = (file[0] == 'M' && file[1] == 'Z') || (file[0] == 'Z' && file[1] == 'M');
  if (!signed_mz) return std::nullopt;
  MzHeader h;
  h.last_page_bytes = word_at(file, kLastPage);
  h.pages = word_at(file, kPages);
  h.relocation_count = word_at(file, kRelocations);
  h.header_paragraphs = word_at(file, kHeaderParagraphs);
  h.min_alloc = word_at(file, kMinAlloc);
  h.max_alloc = word_at(file, kMaxAlloc);
  h.ss = word_at(file, kSs);
  h.sp = word_at(file, kSp);
  h.ip = word_at(file, kIp);
  h.cs = word_at(file, kCs);
  h.relocation_offset = word_at(file, kRelocationTable);
  return h;
}

std::vector<Relocation> read_relocations(const MzHeader& header, std::span<const uint8_t> file) {
  std::vector<Relocation> out;
  for (size_t i = 0; i < header.relocation_count; ++i) {
    const size_t at = header.relocation_offset + 4 * i;
    // A table that runs past the end of the file yields only its complete entries.
    if (at + 4 > file.size()) break;
    out.push_back({word_at(file, at), word_at(file, at + 2)});
  }
  return out;
}

}  // namespace emu
