// The pager's row arithmetic and the centring rule.
#include <gtest/gtest.h>

#include "viewer/centring.h"
#include "viewer/pager_rows.h"

namespace viewer {
namespace {

TEST(RowsOfLine, CountsTheRowsTheTeletypeTakesIncludingTheLineEnd) {
  struct Case {
    uint16_t length;
    int16_t columns, rows;
  };
  constexpr Case kCases[] = {
      {0, 80, 1},   {1, 80, 1},    {79, 80, 1},   {80, 80, 2},      {100, 80, 2},   {159, 80, 2},
      {160, 80, 3}, {200, 80, 3},  {40, 40, 2},   {32768, 80, 410}, {65535, 80, 820},
      {80, 0, 2} /* no columns: taken as 80 */,
  };
  for (const Case& c : kCases) EXPECT_EQ(RowsOfLine(c.length, c.columns), c.rows) << c.length << " on " << c.columns;
}

TEST(PromptDue, WhenTheChargedRowsFillAllButTwoRows) {
  EXPECT_FALSE(PromptDue(23, 25));
  EXPECT_TRUE(PromptDue(24, 25));
  EXPECT_TRUE(PromptDue(30, 25));
  EXPECT_FALSE(PromptDue(48, 50));
  EXPECT_TRUE(PromptDue(49, 50));
  EXPECT_TRUE(PromptDue(42, 43));
}

TEST(CentreColumn, FortyOneLessHalfTheLength) {
  EXPECT_EQ(CentreColumn(57), 13);  // the help box: columns 13 to 69
  EXPECT_EQ(CentreColumn(32), 25);  // the DOS version message: columns 25 to 56
  EXPECT_EQ(CentreColumn(33), 25);
  EXPECT_EQ(CentreColumn(1), 41);
  EXPECT_EQ(CentreColumn(0), 41);
  EXPECT_EQ(CentreColumn(80), 1);
}

}  // namespace
}  // namespace viewer
