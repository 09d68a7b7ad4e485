#include "dos/mz_header.h"

#include <stdexcept>

namespace dos {
namespace {

void Put16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
  out[at] = static_cast<uint8_t>(value);
  out[at + 1] = static_cast<uint8_t>(value >> 8);
}

uint32_t RoundUp(uint32_t value, uint32_t unit) { return (value + unit - 1) / unit * unit; }

}  // namespace

uint16_t ExtraParagraphs(const ProgramLayout& layout) {
  // DOS loads the image in whole paragraphs; the rest of the segment up to
  // the stack top must come from the allocation fields.
  const uint32_t loaded = kImageOrigin + RoundUp(layout.image.size(), 16);
  if (layout.memory_end < loaded) return 0;
  return static_cast<uint16_t>(RoundUp(layout.memory_end - loaded, 16) / 16);
}

std::vector<uint8_t> BuildMzFile(const ProgramLayout& layout) {
  if (layout.entry != kImageOrigin) throw std::runtime_error("entry point is not at offset 100h");
  if (layout.memory_end > 0x10000 || layout.memory_end < kImageOrigin + layout.image.size())
    throw std::runtime_error("program does not fit one segment");

  const uint32_t file_size = kHeaderBytes + layout.image.size();
  std::vector<uint8_t> file(kHeaderBytes, 0);
  file.insert(file.end(), layout.image.begin(), layout.image.end());

  const uint16_t extra = ExtraParagraphs(layout);
  file[0] = 'M';
  file[1] = 'Z';
  Put16(file, 0x02, file_size % 512);            // bytes in the last page
  Put16(file, 0x04, RoundUp(file_size, 512) / 512);  // pages, the last one partial
  Put16(file, 0x06, 0);                          // relocations
  Put16(file, 0x08, kHeaderBytes / 16);          // header size in paragraphs
  Put16(file, 0x0A, extra);                      // minimum allocation
  Put16(file, 0x0C, extra);                      // maximum allocation
  Put16(file, 0x0E, 0xFFF0);                     // SS: the PSP segment
  Put16(file, 0x10, layout.memory_end & 0xFFFF);  // SP: the top of the stack
  Put16(file, 0x12, 0);                          // checksum, unused
  Put16(file, 0x14, layout.entry);               // IP
  Put16(file, 0x16, 0xFFF0);                     // CS: the PSP segment
  Put16(file, 0x18, 0x1C);                       // relocation table offset
  Put16(file, 0x1A, 0);                          // overlay number
  return file;
}

}  // namespace dos
