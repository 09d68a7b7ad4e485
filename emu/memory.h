// The guest's first megabyte as the services see it: bytes, words and
// strings at linear addresses (see linear() in layout.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct uc_struct;

namespace emu {

class Memory {
 public:
  explicit Memory(uc_struct* engine) : engine_(engine) {}

  void read(uint32_t address, void* out, size_t size) const;
  void write(uint32_t address, const void* data, size_t size);
  std::vector<uint8_t> bytes(uint32_t address, size_t size) const;

  uint8_t byte(uint32_t address) const;
  uint16_t word(uint32_t address) const;
  uint32_t dword(uint32_t address) const;
  void set_byte(uint32_t address, uint8_t value);
  void set_word(uint32_t address, uint16_t value);
  void set_dword(uint32_t address, uint32_t value);
  void fill(uint32_t address, uint8_t value, size_t size);

  // A NUL-ended string, at most max_length bytes long (the NUL not counted).
  std::string asciz(uint32_t address, size_t max_length = 128) const;
  // The string and its NUL.
  void set_asciz(uint32_t address, const std::string& text);

 private:
  uc_struct* engine_;
};

}  // namespace emu
