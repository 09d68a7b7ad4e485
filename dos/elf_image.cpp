/*
 * Turns a linked 32-bit ELF file into the flat memory image of a DOS program. The whole file is
 * read into a string, the section table is walked once to collect symbols, and the layout symbols
 * then fix the size of the image. A second walk copies the loaded sections to their places in it.
 * Malformed input ends in an exception, so a caller gets a complete layout or none.
 */
#include "dos/elf_image.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace dos {
namespace {

// Field order and widths follow the ELF32 section header, because ReadAt copies the raw bytes over
// it; this relies on a little-endian host.
struct SectionHeader {
  uint32_t name, type, flags, addr, offset, size, link, info, addralign, entsize;
};
struct Symbol {
  uint32_t name, value, size;
  uint8_t info, other;
  uint16_t shndx;
};

constexpr uint32_t kProgbits = 1, kSymtab = 2, kAlloc = 2;

template <typename T>
T ReadAt(const std::string& bytes, size_t offset) {
  // Checked before the copy, as offsets come from the file itself.
  if (offset + sizeof(T) > bytes.size()) throw std::runtime_error("ELF file is truncated");
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof(T));
  return value;
}

}  // namespace

ProgramLayout ReadElfProgram(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  const std::string elf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 52 bytes is the size of the ELF32 header, and a class byte of 1 means 32-bit.
  if (elf.size() < 52 || elf.compare(0, 4, "\x7f" "ELF") != 0 || elf[4] != 1)
    throw std::runtime_error(path + " is not a 32-bit ELF file");

  const auto section_table = ReadAt<uint32_t>(elf, 0x20);
  const auto section_size = ReadAt<uint16_t>(elf, 0x2E);
  const auto section_count = ReadAt<uint16_t>(elf, 0x30);
  std::vector<SectionHeader> sections;
  // Steps by the entry size the header gives, not by sizeof(SectionHeader).
  for (unsigned i = 0; i < section_count; ++i)
    sections.push_back(ReadAt<SectionHeader>(elf, section_table + i * section_size));

  std::map<std::string, uint32_t> symbols;
  for (const auto& s : sections) {
    if (s.type != kSymtab) continue;
    // A symbol table's link field is the index of the string table that holds its names.
    const auto& names = sections.at(s.link);
    for (uint32_t at = 0; at + sizeof(Symbol) <= s.size; at += sizeof(Symbol)) {
      const auto sym = ReadAt<Symbol>(elf, s.offset + at);
      // When a name occurs twice, the later value wins.
      symbols[std::string(elf.c_str() + names.offset + sym.name)] = sym.value;
    }
  }
  auto symbol = [&](const char* name) {
    auto it = symbols.find(name);
    if (it == symbols.end()) throw std::runtime_error(std::string("symbol ") + name + " missing");
    return it->second;
  };

  ProgramLayout layout;
  layout.entry = symbol("_start");
  layout.memory_end = symbol("__memory_end");
  const uint32_t image_end = symbol("__image_end");
  if (image_end < kImageOrigin) throw std::runtime_error("image ends before offset 100h");
  // Gaps between sections stay zero.
  layout.image.assign(image_end - kImageOrigin, 0);
  for (const auto& s : sections) {
    // Sections without file bytes, such as .bss, are not PROGBITS and add nothing to the image.
    if (s.type != kProgbits || !(s.flags & kAlloc) || s.size == 0) continue;
    if (s.addr < kImageOrigin || s.addr + s.size > image_end)
      throw std::runtime_error("a loaded section lies outside the image");
    if (s.offset + s.size > elf.size()) throw std::runtime_error("ELF file is truncated");
    // Addresses count from the image origin, 100h: a section at 120h lands at byte 20h.
    std::memcpy(layout.image.data() + (s.addr - kImageOrigin), elf.data() + s.offset, s.size);
  }
  return layout;
}

}  // namespace dos
