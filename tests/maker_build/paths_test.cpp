// Paths, copy command, directory line and result line, with their limits.
#include <gtest/gtest.h>

#include <string>

#include "maker/paths.h"
#include "maker/result_line.h"

namespace {

// Checks the texts the maker composes: the two full paths, the copy command that joins them, the
// directory line and the result line. T passes a std::string in as pointer and length, and S turns
// a result back into a std::string for comparison. The path tests cover both the exact wording and
// the refusal when a path or the command gets too long; the line tests also compare the total
// length at the longest input.
console::Text T(const std::string& s) { return console::Text(s.data(), uint16_t(s.size())); }
std::string S(console::Text t) { return std::string(t.data, t.length); }

struct PathCase {
  // The extension carries its own dot, or is empty when there is none; the executable's path gets
  // .EXE in its place.
  std::string working_directory, base_name, extension;
  bool fits;
  // Left empty in cases that do not fit, where they are not compared.
  std::string text_path, executable_path;
};

// Has the same name as the maker's struct, so the tests must write maker::BuildPaths to get the
// latter.
class BuildPaths : public testing::TestWithParam<PathCase> {};

TEST_P(BuildPaths, JoinDriveDirectoryAndName) {
  const PathCase& c = GetParam();
  maker::BuildPaths paths;
  // An assertion that ends the test, so the paths are not read after an unexpected refusal.
  ASSERT_EQ(maker::MakeBuildPaths("C:", T(c.working_directory), T(c.base_name), T(c.extension), paths), c.fits);
  if (!c.fits) return;
  EXPECT_EQ(S(paths.text.text()), c.text_path);
  EXPECT_EQ(S(paths.executable.text()), c.executable_path);
  EXPECT_EQ(S(paths.copy.text()), "COPY /B PAGINOR.COM+" + c.text_path + " " + c.executable_path);
  // S relies on the stored length and would not notice a missing NUL; this reads up to the
  // terminator.
  EXPECT_EQ(std::string(paths.text.c_str()), c.text_path) << "NUL-ended for DOS";
}

// Five components of 1 + 8 characters and one of 1 + 3 make 49. With "C:", a separator and
// ABCDEFGH.EXE the path is 2 + 49 + 1 + 12 = 64.
const std::string kDir49 = "\\" + std::string(8, 'D') + "\\" + std::string(8, 'E') + "\\" + std::string(8, 'F') +
                           "\\" + std::string(8, 'G') + "\\" + std::string(8, 'H') + "\\" + std::string(3, 'I');

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildPaths,
    testing::Values(
        PathCase{"\\", "README", ".TXT", true, "C:\\README.TXT", "C:\\README.EXE"},  // the root: one "\"
        PathCase{"", "README", ".TXT", true, "C:\\README.TXT", "C:\\README.EXE"},    // directory unreadable
        PathCase{"\\DOCS", "README", "", true, "C:\\DOCS\\README", "C:\\DOCS\\README.EXE"},
        PathCase{"\\DOCS", "TOOL", ".EXE", true, "C:\\DOCS\\TOOL.EXE", "C:\\DOCS\\TOOL.EXE"},
        PathCase{"\\DOCS", "SUB\\X", ".TXT", true, "C:\\DOCS\\SUB\\X.TXT", "C:\\DOCS\\SUB\\X.EXE"},
        // Deep directories: a path of 64 characters still fits FileExists,
        // but two of them no longer fit one command tail.
        PathCase{kDir49, "ABCDEFGH", ".TX", false, "", ""},
        // The deepest directory whose command still fits: 121 characters.
        PathCase{"\\SECTION1\\SECTION2\\SECTION3\\SECTION", "ABCDEFGH", ".TXT", true,
                 "C:\\SECTION1\\SECTION2\\SECTION3\\SECTION\\ABCDEFGH.TXT",
                 "C:\\SECTION1\\SECTION2\\SECTION3\\SECTION\\ABCDEFGH.EXE"},
        // A path of 65 characters.
        PathCase{"\\" + std::string(50, 'D'), "ABCDEFGH", ".TXT", false, "", ""}));

TEST(BuildPaths, CommandLimitIsTheCommandTail) {
  // " /C " and the command fill the 126 bytes behind the count byte.
  EXPECT_EQ(maker::kLongestCommand + maker::kTailLead.length, 126);
  // The longest directory whose command still fits: 2 * (2 + d + 12) + 21 <= 122 with 8.3 names.
  for (int length = 1; length < 63; ++length) {
    // Never the bare root, which already ends in the separator that the sum below adds.
    const std::string dir = "\\" + std::string(length, 'D');  // working directory of length + 1 characters
    maker::BuildPaths paths;
    const bool fits = maker::MakeBuildPaths("C:", T(dir), "ABCDEFGH", ".TXT", paths);
    const size_t path = 2 + dir.size() + 1 + 12;
    // 20 is the length of "COPY /B PAGINOR.COM+", and the 1 is the blank between the paths. A
    // directory of 35 gives paths of 50 and a command of 121, which fits; one of 36 gives 51 and
    // 123, which does not.
    const size_t command = 20 + path + 1 + path;
    // In this loop the command limit decides first: paths stay within 64 up to a directory of 49,
    // long after the command has outgrown 122.
    EXPECT_EQ(fits, path <= 64 && command <= 122) << "directory of " << dir.size();
    if (fits) {
      EXPECT_EQ(paths.copy.length, command);
    }
  }
}

struct LineCase {
  std::string drive, working_directory, line;
};

TEST(DirectoryLine, PutsTheLabelDriveAndDirectoryTogether) {
  const LineCase cases[] = {
      {"C:", "\\", "Directory \xFE C:\\"},
      {"C:", "", "Directory \xFE C:"},
      {"A:", "\\GAMES\\OLD", "Directory \xFE A:\\GAMES\\OLD"},
      {"C:", "\\" + std::string(63, 'X'), "Directory \xFE C:\\" + std::string(63, 'X')},
  };
  for (const LineCase& c : cases) {
    const maker::DirectoryLine line = maker::MakeDirectoryLine(T(c.drive), T(c.working_directory));
    EXPECT_EQ(S(line.text()), c.line);
    EXPECT_FALSE(line.overflow);
  }
  EXPECT_EQ(maker::MakeDirectoryLine("C:", "\\").length, 15);
  // The label with its mark and blanks takes 12, the drive 2 and the directory 64.
  EXPECT_EQ(maker::MakeDirectoryLine("C:", T("\\" + std::string(63, 'X'))).length, 78);
}

TEST(ResultLine, HasOneBlankBeforeTheDigits) {
  // The lengths run from zero to the largest int32_t, which has ten digits.
  struct Case {
    int32_t length;
    std::string line;
  } const cases[] = {
      {0, "The Valid file: C:\\A.EXE is 0 bytes long"},
      {9, "The Valid file: C:\\A.EXE is 9 bytes long"},
      {6153, "The Valid file: C:\\A.EXE is 6153 bytes long"},
      {2147483647, "The Valid file: C:\\A.EXE is 2147483647 bytes long"},
  };
  for (const Case& c : cases) EXPECT_EQ(S(maker::MakeResultLine("C:\\A.EXE", c.length).text()), c.line);
  const std::string longest(64, 'P');
  const maker::ResultLine line = maker::MakeResultLine(T(longest), 2147483647);
  EXPECT_FALSE(line.overflow);
  // In order: the lead up to the path, the path, " is ", the digits and " bytes long", 105 in all.
  EXPECT_EQ(line.length, 16 + 64 + 4 + 10 + 11);
}

}  // namespace
