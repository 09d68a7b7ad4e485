/*
 * Gives typed access to guest memory on top of the Unicorn engine. All access goes through read
 * and write, which cut a block at the end of the mapped range and throw if the engine refuses the
 * rest. Words and dwords are put together byte by byte, low byte first, so the host's byte order
 * plays no part.
 */
#include "emu/memory.h"

#include <unicorn/unicorn.h>

#include <algorithm>
#include <stdexcept>

#include "emu/layout.h"

namespace emu {

namespace {
// Addresses come from segment:offset pairs, so they stay below the mapped
// 1 MB + 64 KB; a block that would run past it is cut.
size_t clip(uint32_t address, size_t size) {
  if (address >= memory_map::kMappedBytes) return 0;
  // At 10FFFEh a request for 4 bytes is cut to 2.
  return std::min<size_t>(size, memory_map::kMappedBytes - address);
}
}  // namespace

void Memory::read(uint32_t address, void* out, size_t size) const {
  const size_t n = clip(address, size);
  // The part behind the mapped range reads as FFh, so the caller's buffer is always filled
  // completely; write drops that part without an error.
  if (n < size) std::fill_n(static_cast<uint8_t*>(out) + n, size - n, uint8_t{0xFF});
  if (n != 0 && uc_mem_read(engine_, address, out, n) != UC_ERR_OK)
    throw std::runtime_error("guest memory read failed");
}

void Memory::write(uint32_t address, const void* data, size_t size) {
  const size_t n = clip(address, size);
  if (n != 0 && uc_mem_write(engine_, address, data, n) != UC_ERR_OK)
    throw std::runtime_error("guest memory write failed");
}

std::vector<uint8_t> Memory::bytes(uint32_t address, size_t size) const {
  std::vector<uint8_t> out(size);
  read(address, out.data(), size);
  return out;
}

uint8_t Memory::byte(uint32_t address) const {
  uint8_t v;
  read(address, &v, 1);
  return v;
}

uint16_t Memory::word(uint32_t address) const {
  uint8_t b[2];
  read(address, b, 2);
  return uint16_t(b[0] | b[1] << 8);
}

uint32_t Memory::dword(uint32_t address) const {
  // The two words are read separately, and each is cut at the end of the mapped range on its own.
  return word(address) | uint32_t{word(address + 2)} << 16;
}

void Memory::set_byte(uint32_t address, uint8_t value) { write(address, &value, 1); }

void Memory::set_word(uint32_t address, uint16_t value) {
  const uint8_t b[2] = {uint8_t(value), uint8_t(value >> 8)};
  write(address, b, 2);
}

void Memory::set_dword(uint32_t address, uint32_t value) {
  set_word(address, uint16_t(value));
  set_word(address + 2, uint16_t(value >> 16));
}

void Memory::fill(uint32_t address, uint8_t value, size_t size) {
  write(address, std::vector<uint8_t>(size, value).data(), size);
}

std::string Memory::asciz(uint32_t address, size_t max_length) const {
  std::string text;
  // The length is tested before the byte is read, so a string without a NUL stops after max_length
  // bytes.
  for (uint8_t c; text.size() < max_length && (c = byte(address + uint32_t(text.size()))) != 0;)
    text.push_back(char(c));
  return text;
}

void Memory::set_asciz(uint32_t address, const std::string& text) {
  write(address, text.c_str(), text.size() + 1);
}

}  // namespace emu
