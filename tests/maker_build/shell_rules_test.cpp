// Finding COMSPEC in an environment block and laying out the command tail.
#include <gtest/gtest.h>

#include <string>

#include "maker/shell_rules.h"

namespace {

using maker::ComspecSearch;

struct EnvironmentCase {
  std::string block;  // strings with their NULs, then the closing NUL
  ComspecSearch result;
  std::string value;
};

// Each string gets its own NUL and the list one more, as DOS lays out an environment:
// Block({"A=1"}) is the five bytes A, =, 1, NUL, NUL.
std::string Block(std::initializer_list<std::string> strings) {
  std::string block;
  for (const std::string& s : strings) block += s + '\0';
  return block + '\0';
}

class Comspec : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(Comspec, FirstEntryNamedExactlyComspec) {
  const EnvironmentCase& c = GetParam();
  // Bytes beyond the block read as 'X', so a search that runs past its end
  // shows up.
  const auto at = [&c](uint16_t i) { return i < c.block.size() ? uint8_t(c.block[i]) : uint8_t('X'); };
  maker::ProgramPath value;
  EXPECT_EQ(maker::FindComspec(at, value), c.result);
  // The buffer is compared only for Found; for Missing and TooLong the test makes no demand on
  // what it holds.
  if (c.result == ComspecSearch::Found) {
    EXPECT_EQ(std::string(value.c_str()), c.value);
  }
}

// The name has to match in full, in capitals, at the start of a string, so XCOMSPEC, COMSPECX,
// comspec and a COMSPEC= inside the value of PATH are passed over. An empty value is still Found,
// which keeps it apart from Missing. The last two cases mark the limit: a value of 127 characters
// is returned whole, one of 128 gives TooLong.
INSTANTIATE_TEST_SUITE_P(
    Cases, Comspec,
    testing::Values(
        EnvironmentCase{Block({"COMSPEC=C:\\COMMAND.COM"}), ComspecSearch::Found, "C:\\COMMAND.COM"},
        EnvironmentCase{Block({"PATH=C:\\DOS", "COMSPEC=Z:\\COMMAND.COM", "PROMPT=$P$G"}), ComspecSearch::Found,
                        "Z:\\COMMAND.COM"},
        EnvironmentCase{Block({"COMSPEC=C:\\FIRST.COM", "COMSPEC=C:\\SECOND.COM"}), ComspecSearch::Found,
                        "C:\\FIRST.COM"},
        EnvironmentCase{Block({"XCOMSPEC=C:\\NO.COM", "COMSPECX=C:\\NO.COM", "COMSPEC=C:\\YES.COM"}),
                        ComspecSearch::Found, "C:\\YES.COM"},
        EnvironmentCase{Block({"comspec=C:\\LOWER.COM"}), ComspecSearch::Missing, ""},
        EnvironmentCase{Block({"COMSPEC", "PATH=COMSPEC=C:\\NO.COM"}), ComspecSearch::Missing, ""},
        EnvironmentCase{Block({"COMSPEC="}), ComspecSearch::Found, ""},
        EnvironmentCase{Block({"PATH=C:\\DOS"}), ComspecSearch::Missing, ""},
        EnvironmentCase{std::string(1, '\0'), ComspecSearch::Missing, ""},  // no strings at all
        EnvironmentCase{Block({"COMSPEC=" + std::string(127, 'C')}), ComspecSearch::Found, std::string(127, 'C')},
        EnvironmentCase{Block({"COMSPEC=" + std::string(128, 'C')}), ComspecSearch::TooLong, ""}));

// The lead " /C " takes 4 characters and this command 37, so count is 41 and the carriage return
// sits at index 41, just behind the counted text.
TEST(CommandTail, CountCoversLeadAndCommandButNotTheCarriageReturn) {
  maker::CommandTail tail;
  ASSERT_TRUE(maker::MakeCommandTail("COPY /B PAGINOR.COM+C:\\A.TXT C:\\A.EXE", tail));
  const std::string text = " /C COPY /B PAGINOR.COM+C:\\A.TXT C:\\A.EXE";
  EXPECT_EQ(tail.count, text.size());
  EXPECT_EQ(std::string(tail.text, tail.count), text);
  EXPECT_EQ(tail.text[tail.count], '\r');
}

// 4 characters of lead and 122 of command make 126, with the carriage return at index 126. Those
// 127 bytes and the count byte fill the 128 bytes DOS sets aside for a command tail in the PSP.
TEST(CommandTail, HoldsAtMost122CharactersOfCommand) {
  maker::CommandTail tail;
  const std::string longest(122, 'C');
  ASSERT_TRUE(maker::MakeCommandTail(console::Text(longest.data(), 122), tail));
  EXPECT_EQ(tail.count, 126);
  EXPECT_EQ(tail.text[126], '\r');
  // One character more is refused through the return value, not cut short.
  const std::string too_long(123, 'C');
  EXPECT_FALSE(maker::MakeCommandTail(console::Text(too_long.data(), 123), tail));
}

}  // namespace
