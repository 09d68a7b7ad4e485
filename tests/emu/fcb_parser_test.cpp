// The file name parser of INT 21h 29h, on its own.
#include <gtest/gtest.h>

#include "emu/fcb_parser.h"
#include "emu/loader.h"

namespace emu_test {
namespace {

struct ParseCase {
  const char* text;
  uint8_t flags;
  std::string fcb;  // 12 bytes afterwards; the FCB starts as "\x01OLDNAME OLD"
  size_t consumed;
  uint8_t result;
};

class FcbParser : public ::testing::TestWithParam<ParseCase> {};

TEST_P(FcbParser, ParsesAsDosDoes) {
  const ParseCase& c = GetParam();
  emu::FcbName fcb;
  const std::string old = "\x01OLDNAME OLD";
  std::copy(old.begin(), old.end(), fcb.begin());
  const emu::ParsedName parsed = emu::parse_fcb_name(c.text, c.flags, fcb, emu::drive_exists);
  EXPECT_EQ(std::string(fcb.begin(), fcb.end()), c.fcb);
  EXPECT_EQ(parsed.consumed, c.consumed);
  EXPECT_EQ(parsed.result, c.result);
}

using namespace std::string_literals;
INSTANTIATE_TEST_SUITE_P(
    Names, FcbParser,
    ::testing::Values(
        ParseCase{"name.txt", 0, "\0NAME    TXT"s, 8, 0},
        ParseCase{"  c:Long_Name.text+b", 1, "\x03LONG_NAMTEX"s, 18, 0},
        ParseCase{",  x.y", 1, "\0X       Y  "s, 6, 0},                  // one separator skipped
        ParseCase{"*.c?", 0, "\0????????C? "s, 4, 1},
        ParseCase{"q:abc", 0, "\x11" "ABC        "s, 5, 0xFF},           // no drive Q:
        ParseCase{"/b", 0, "\0           "s, 0, 0},                    // a switch is no name
        ParseCase{"/b", 0x0E, "\x01OLDNAME OLD"s, 0, 0},                // kept: drive, name, extension
        ParseCase{"new", 0x08, "\0NEW     OLD"s, 3, 0}),                 // kept: extension
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace emu_test
