// The MZ executable header of our tiny-model DOS programs.
#pragma once

#include <cstdint>
#include <vector>

namespace dos {

// What the linker tells us about a program laid out by tiny.ld.
struct ProgramLayout {
  std::vector<uint8_t> image;  // the bytes from offset 100h up to __image_end
  uint32_t memory_end = 0;     // offset just past the stack (at most 10000h)
  uint32_t entry = 0;          // offset of _start; must be 100h
};

constexpr uint16_t kHeaderBytes = 32;  // 28 bytes of fields, padded to 2 paragraphs
constexpr uint16_t kImageOrigin = 0x100;

// The MZ file: a 32-byte header followed by the image.  CS and SS are FFF0h
// relative to the load segment, that is the PSP segment itself, so the image
// sits at offset 100h of one segment shared by code, data and stack.  The size
// fields cover exactly the file, there are no relocations, and the minimum
// and maximum allocation are both the room the data and the stack need.
std::vector<uint8_t> BuildMzFile(const ProgramLayout& layout);

// Bytes DOS must set aside behind the loaded image, in paragraphs.
uint16_t ExtraParagraphs(const ProgramLayout& layout);

}  // namespace dos
