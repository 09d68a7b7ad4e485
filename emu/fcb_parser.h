// INT 21h 29h: parse a file name into a file control block, as DOS does for
// the default FCBs of a new program and for programs that ask.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace emu {

// Bits of AL on entry.
namespace parse_flag {
constexpr uint8_t kSkipSeparators = 0x01;   // skip one leading separator (: . ; , = +)
constexpr uint8_t kKeepDrive = 0x02;        // no drive given: leave the drive byte
constexpr uint8_t kKeepName = 0x04;         // no name given: leave the name
constexpr uint8_t kKeepExtension = 0x08;    // no extension given: leave the extension
}  // namespace parse_flag

// AL on return.
namespace parse_result {
constexpr uint8_t kPlain = 0x00;
constexpr uint8_t kWildcards = 0x01;
constexpr uint8_t kBadDrive = 0xFF;
}  // namespace parse_result

using FcbName = std::array<uint8_t, 12>;  // drive, 8 name bytes, 3 extension bytes

struct ParsedName {
  size_t consumed;  // characters up to the one that ended the name (SI moves by this)
  uint8_t result;   // parse_result
};

// `drive_exists(n)` tells whether drive n (1 = A:) exists.
ParsedName parse_fcb_name(std::string_view text, uint8_t flags, FcbName& fcb,
                          bool (*drive_exists)(uint8_t));

}  // namespace emu
