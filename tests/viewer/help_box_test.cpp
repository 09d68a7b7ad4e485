// The help box lines, compiled to code page 437 as in the viewer.
#include "viewer/help_box.h"

#include <gtest/gtest.h>

#include <string>

namespace viewer {
namespace {

// A line as the screen shows it.
std::string Row(int index) {
  const HelpLine& line = kHelpBox[index];
  const std::string middle(line.middle.data, line.middle.length);
  return kHelpBoxEdge + std::string(line.left, line.fill) + middle +
         std::string(kHelpBoxInside - line.left - middle.size(), line.fill) + kHelpBoxEdge;
}

std::string Framed(const std::string& inside) { return "\xDB" + inside + "\xDB"; }

TEST(HelpBox, LinesTopToBottom) {
  ASSERT_EQ(std::size(kHelpBox), 8u);
  EXPECT_EQ(Row(0), Framed(std::string(21, '\xDF') + "  PAGINOR.COM  " + std::string(19, '\xDF')));
  EXPECT_EQ(Row(1), Framed("       Use the '/?' switch to display this Screen      "));
  EXPECT_EQ(Row(2), Framed(std::string(55, ' ')));
  EXPECT_EQ(Row(3), Framed("            Use SPLICARD.COM or the command:           "));
  // A command every DOS command interpreter takes.
  EXPECT_EQ(Row(4), Framed("     copy /b paginor.com+YourFile.TXT YourFile.EXE     "));
  EXPECT_EQ(Row(5), Row(2));
  EXPECT_EQ(Row(7), Framed(std::string(55, '\xDC')));
}

TEST(HelpBox, CreditIsCentredBetweenTheEdges) {
  const HelpLine& credit = kHelpBox[6];
  EXPECT_EQ(std::string(credit.middle.data, credit.middle.length), "Paginor text viewer");
  EXPECT_EQ(credit.fill, ' ');
  const int right = kHelpBoxInside - credit.left - credit.middle.length;
  EXPECT_LE(std::abs(right - credit.left), 1);
}

}  // namespace
}  // namespace viewer
