// Code page 437, the PC's character set, as UTF-8: what each byte of the
// text screen looks like.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace emu {

std::string_view cp437_glyph(uint8_t character);  // UTF-8 of one character
std::string cp437_to_utf8(std::string_view text);

}  // namespace emu
