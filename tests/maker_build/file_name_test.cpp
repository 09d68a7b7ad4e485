// The file-name test a base name and extension pass before a build.
#include <gtest/gtest.h>

#include <string>

#include "maker/file_name.h"

namespace {

// Checks two filters of the maker against strings they must accept or refuse: one for a whole file
// name, one for a directory that will stand in the copy command. Each NameCase drives one
// parameterized run, which hands over the name with its explicit length, compares the verdict and
// prints the name and its rule on a mismatch. The later tests pin the directory filter by examples
// and the set of command characters by trying codes 1 to 255. No state is shared, so the order of
// the tests does not matter.
struct NameCase {
  // A std::string and not a C string, since one case has a NUL in the middle and others are built
  // by length.
  std::string name;
  bool valid;
  const char* rule;
};

class FileName : public testing::TestWithParam<NameCase> {};

TEST_P(FileName, FollowsTheRules) {
  const NameCase& c = GetParam();
  // The length comes from the string object, so the case with a NUL arrives as three characters.
  // Measured up to the NUL it would be just "A", a name another case accepts.
  EXPECT_EQ(maker::IsValidFileName(console::Text(c.name.data(), uint16_t(c.name.size()))), c.valid)
      << "\"" << c.name << "\": " << c.rule;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileName,
    testing::Values(
        NameCase{"README.TXT", true, "plain 8.3"}, NameCase{"README", true, "no extension"},
        NameCase{"A", true, "one letter"}, NameCase{"R\x84SUM\x82.TXT", true, "code 128 and above"},
        NameCase{"MY'NOTE.TXT", true, "apostrophe is harmless"}, NameCase{"A~1#$-_{}.TXT", true, "harmless marks"},
        NameCase{"", false, "empty"}, NameCase{std::string(64, 'A'), true, "64 characters"},
        NameCase{std::string(65, 'A'), false, "65 characters"},
        NameCase{"        ", false, "blanks only"}, NameCase{"   .TXT", false, "blanks and an extension"},
        NameCase{".TXT", false, "empty base, extension with dot"}, NameCase{"  DOC.TXT", false, "leading blank"},
        NameCase{"A\tB", false, "control character"}, NameCase{std::string("A\0B", 3), false, "NUL"},
        NameCase{"A\"B", false, "double quote"}, NameCase{"A/B", false, "slash"}, NameCase{"A[B", false, "["},
        NameCase{"A]B", false, "]"}, NameCase{"A*", false, "*"}, NameCase{"A?", false, "?"},
        NameCase{"A|B", false, "|"}, NameCase{"A<B", false, "<"}, NameCase{"A>B", false, ">"},
        NameCase{"A+B", false, "+"}, NameCase{"A=B", false, "="}, NameCase{"A;B", false, ";"},
        NameCase{"A,B", false, ","},
        // Characters command interpreters act on inside the copy command.
        NameCase{"100%.TXT", false, "%"}, NameCase{"A^B.TXT", false, "^"}, NameCase{"A&B.TXT", false, "&"},
        NameCase{"A(B).TXT", false, "( )"}, NameCase{"A)B", false, ")"}, NameCase{"A`B", false, "`"},
        NameCase{"HI!.TXT", false, "!"}, NameCase{"@LIST", false, "@"},
        // Dots.
        NameCase{"A.B.C", false, "second dot in a component"}, NameCase{"SUB\\.TXT", false, "dot after \\"},
        NameCase{"C:.TXT", false, "dot after :"}, NameCase{"A.B\\C.D", true, "one dot in each component"},
        // Backslashes and colons.
        NameCase{"SUB\\DOC.TXT", true, "a subdirectory"}, NameCase{"SUB\\\\DOC", false, "two \\ side by side"},
        NameCase{"DOC\\", false, "trailing \\"}, NameCase{"C:DOC", true, "a drive letter"},
        NameCase{"c:DOC", true, "a lower-case drive letter"}, NameCase{"1:DOC", false, "a digit before :"},
        NameCase{"AB:DOC", false, ": not second"}, NameCase{"C:", false, "trailing :"},
        NameCase{":DOC", false, ": first"}));

TEST(CommandCharacters, KeepADirectoryOutOfTheCommand) {
  const auto safe = [](const std::string& d) { return maker::IsSafeInCommand(console::Text(d.data(), uint16_t(d.size()))); };
  EXPECT_TRUE(safe(""));
  EXPECT_TRUE(safe("\\"));
  EXPECT_TRUE(safe("\\DOCS\\MY-NOTES\\R\x84SUM\x82"));
  EXPECT_FALSE(safe("\\A^B")) << "command separator";
  EXPECT_FALSE(safe("\\100%")) << "variable expansion";
  EXPECT_FALSE(safe("\\MY DOCS")) << "a blank splits the arguments";
  EXPECT_FALSE(safe("\\A\tB")) << "a control character";
}

// Blanks and control characters must answer no here although IsSafeInCommand refuses them, so the
// directory filter needs more than this set.
TEST(CommandCharacters, AreExactlyTheListedOnes) {
  const std::string listed = "%^&()`!@";
  // An int counter, because an 8-bit one would wrap from 255 to 0 and the loop would not end.
  for (int c = 1; c < 256; ++c)
    EXPECT_EQ(maker::IsCommandCharacter(char(c)), listed.find(char(c)) != std::string::npos) << "code " << c;
}

}  // namespace
