// The error box's message and geometry for short, padded and long messages.
#include "maker/error_box_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "maker/errors.h"

namespace maker::error_box {
namespace {

struct Case {
  std::string message;
  std::string shown;
  int16_t column;  // the frame covers column .. column + shown length + 3
};

class LayoutTest : public testing::TestWithParam<Case> {};

TEST_P(LayoutTest, PadsTrimsCutsAndCentres) {
  const Case& c = GetParam();
  const Layout layout = LayOut(console::Text(c.message.data(), uint16_t(c.message.size())));
  EXPECT_EQ(std::string(layout.message.data, layout.message.length), c.shown);
  EXPECT_EQ(layout.column, c.column);
  EXPECT_EQ(layout.inner_width, int16_t(c.shown.size() + 2));
}

const std::string k70(70, 'x');

INSTANTIATE_TEST_SUITE_P(
    Messages, LayoutTest,
    testing::Values(
        // 23 characters: one blank each side, 25; frame 26..54
        Case{"Bad File name or Number", " Bad File name or Number ", 26},
        // 22 characters: 24
        Case{"Path/File access error", " Path/File access error ", 26},
        // 50 characters: frame 13..66
        Case{"Executable File Created has INVALID FILE LENGTH...",
             "Executable File Created has INVALID FILE LENGTH...", 13},
        // exactly 24: unchanged
        Case{"abcdefghijklmnopqrstuvwx", "abcdefghijklmnopqrstuvwx", 26},
        // 1 character: padded by 12 on each side to 25
        Case{"x", std::string(12, ' ') + "x" + std::string(12, ' '), 26},
        // blanks and NULs at both ends go first
        Case{std::string("  \0Path/File access error \0 ", 28), " Path/File access error ", 26},
        Case{"", std::string(24, ' '), 26},
        // cut to 70: frame 3..76
        Case{k70 + "yz", k70, 3}, Case{k70, k70, 3}));

TEST(Layout, EveryTableMessageFitsInsideTheBand) {
  for (int number = 0; number < 256; ++number) {
    const Layout layout = LayOut(ErrorMessage(uint8_t(number)));
    EXPECT_GE(layout.column, kBandColumn) << number;
    EXPECT_LE(layout.column + layout.inner_width + 1, kBandColumn + kBandWidth - 1) << number;
  }
}

}  // namespace
}  // namespace maker::error_box
