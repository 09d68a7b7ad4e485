// 8.3 names, patterns and the textual resolution of paths.
#include "emu/dos_disk_names.h"

#include <gtest/gtest.h>

namespace emu {
namespace {

struct ShortNameCase {
  std::string_view component;
  std::optional<std::string> expected;
};

TEST(DosNames, ShortNamesAreUpperCaseAndCutTo8Point3) {
  // Parts that are too long are cut, but a name of the wrong form is refused with nullopt: a
  // second dot, nothing before the dot, a space, a tab, certain punctuation or a wildcard. A dot
  // at the very end is simply dropped.
  const ShortNameCase cases[] = {
      {"readme.txt", "README.TXT"},
      {"NAMEISLONG.TEXT", "NAMEISLO.TEX"},
      {"noext", "NOEXT"},
      {"trail.", "TRAIL"},
      {"\x82t\xE9.txt", "\x82T\xE9.TXT"},  // only a-z change case
      {"A.B.C", std::nullopt},
      {".TXT", std::nullopt},
      {"", std::nullopt},
      {"A B.TXT", std::nullopt},
      {"A+B", std::nullopt},
      {"A|B", std::nullopt},
      {"A\"B", std::nullopt},
      {"A[1]", std::nullopt},
      {"TAB\tX", std::nullopt},
      {"*.TXT", std::nullopt},
      {"FILE?.TXT", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(short_name(c.component), c.expected) << c.component;
  }
}

TEST(DosNames, HostNamesAreVisibleOnlyWhenAlready8Point3) {
  EXPECT_EQ(dos_name_of_host("paginor.com"), "PAGINOR.COM");
  EXPECT_EQ(dos_name_of_host("Text.Txt"), "TEXT.TXT");
  // Host names are not cut the way typed names are: short_name would turn this into LONGFILE.TXT,
  // while here the file stays invisible.
  EXPECT_EQ(dos_name_of_host("longfilename.txt"), std::nullopt);
  EXPECT_EQ(dos_name_of_host("archive.tar.gz"), std::nullopt);
  EXPECT_EQ(dos_name_of_host("notes.text"), std::nullopt);
}

struct MatchCase {
  std::string_view pattern, name;
  bool matches;
};

TEST(DosNames, PatternsFollowThe8Point3Rules) {
  // Both sides are compared as 8 + 3 places padded with blanks. A '*' fills the rest of its part
  // with '?', so "R*ME" becomes R and seven '?', and RUN fits. "*" leaves the extension blank and
  // so misses README.TXT.
  const MatchCase cases[] = {
      {"*.*", "README.TXT", true},
      {"*.*", "NOEXT", true},
      {"*", "NOEXT", true},
      {"*", "README.TXT", false},
      {"NOEXT", "NOEXT", true},
      {"README", "README.TXT", false},
      {"*.TXT", "README.TXT", true},
      {"*.TXT", "README.TX", false},
      {"R*.T*", "README.TXT", true},
      {"R*ME.TXT", "RUN.TXT", true},  // letters after '*' are ignored
      {"?.TXT", "A.TXT", true},
      {"??.TXT", "A.TXT", true},      // '?' also matches the blank padding
      {"??.TXT", "ABC.TXT", false},
      {"FILE?.*", "FILE.C", true},
      {"*.?", "A", true},
      {"readme.txt", "README.TXT", true},
      {"NAMEISLONGER.TXT", "NAMEISLO.TXT", true},
      {".", ".", true},
      {"*.*", "..", true},
  };
  for (const auto& c : cases) {
    // The flag is true for the pattern, which may contain wildcards, and false for the name.
    const auto pattern = to_fcb(c.pattern, true);
    const auto name = to_fcb(c.name, false);
    // Both conversions can come back empty, so they are checked before the match below
    // dereferences them.
    ASSERT_TRUE(pattern && name) << c.pattern << " / " << c.name;
    EXPECT_EQ(matches(*pattern, *name), c.matches) << c.pattern << " / " << c.name;
  }
}

// A path, the current directory as a list of components, and the two parts expected from the
// split.
struct PathCase {
  std::string_view path;
  std::vector<std::string> current;
  std::optional<std::string> directory;  // nullopt: path not found
  std::string last;
};

TEST(DosNames, PathsResolveAgainstTheCurrentDirectoryAsText) {
  const std::vector<std::string> sub = {"SUB"};
  // Directories are upper-cased and cut, LONGDIRECTORY to LONGDIRE, but the last part stays as
  // typed, hence "file". In ".\X\..\FILE" the X is added and taken off again without having to
  // exist. Going above the root, another drive, an empty component or a wildcard in a directory
  // gives no path. A trailing separator leaves the last part empty.
  const PathCase cases[] = {
      {"FILE.TXT", {}, "", "FILE.TXT"},
      {"FILE.TXT", sub, "SUB", "FILE.TXT"},
      {"\\FILE.TXT", sub, "", "FILE.TXT"},
      {"C:\\A\\B\\FILE", sub, "A\\B", "FILE"},
      {"c:file", sub, "SUB", "file"},
      {"C:/A/FILE", {}, "A", "FILE"},
      {"..\\FILE", sub, "", "FILE"},
      {".\\X\\..\\FILE", sub, "SUB", "FILE"},
      {"LONGDIRECTORY\\F", {}, "LONGDIRE", "F"},
      {"SUB\\", {}, "SUB", ""},
      {"..\\FILE", {}, std::nullopt, ""},
      {"A:FILE", {}, std::nullopt, ""},
      {"D:\\FILE", {}, std::nullopt, ""},
      {"A\\\\FILE", {}, std::nullopt, ""},
      {"A*\\FILE", {}, std::nullopt, ""},
      {"A|B\\FILE", {}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const auto parsed = parse_dos_path(c.path, c.current);
    ASSERT_EQ(parsed.has_value(), c.directory.has_value()) << c.path;
    // Both sides are known to be empty here, so there is nothing further to compare.
    if (!parsed) continue;
    EXPECT_EQ(join_dos(parsed->directory), *c.directory) << c.path;
    EXPECT_EQ(parsed->last, c.last) << c.path;
  }
}

}  // namespace
}  // namespace emu
