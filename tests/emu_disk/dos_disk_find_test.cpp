// Directory searches: which entries find first / find next deliver.
#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include "emu/dos_disk.h"
#include "sandbox.h"

namespace emu::testing {
namespace {

// A folder with an entry of every kind the search attributes select.
class DosDiskFind : public ::testing::Test {
 protected:
  // The folder is filled while the disk is being constructed, so the files exist before the disk
  // gets its root. The attributes can only be set afterwards, through the finished disk.
  DosDiskFind() : disk(fill(sandbox)) {
    disk.set_attributes("RO.TXT", attr::ReadOnly);
    disk.set_attributes("HID.TXT", attr::Hidden);
    disk.set_attributes("SYS.TXT", attr::System);
    disk.set_attributes("HIDDIR", attr::Hidden);
  }

  // Static because it runs before the disk member exists. SUB is never made explicitly: writing
  // SUB/INNER.TXT creates it. The long name does not fit 8.3, so no search may deliver it.
  static const std::filesystem::path& fill(const Sandbox& box) {
    for (const char* name : {"A.TXT", "ARC.TXT", "RO.TXT", "HID.TXT", "SYS.TXT", "NOEXT",
                             "SUB/INNER.TXT", "longfilename.text"}) {
      box.write(name, "12345");
    }
    box.make_folder("HIDDIR");
    return box.root();
  }

  // Every name a search delivers.
  std::vector<std::string> names(std::string_view pattern, uint16_t attributes) {
    std::vector<std::string> found;
    FindState state;
    FindResult result;
    DosError error = disk.find_first(pattern, attributes, state, result);
    // The state filled by find first is handed to each find next, and names are kept in the order
    // delivered. The expected lists below therefore check the order as well as the choice.
    while (error == DosError::None) {
      found.push_back(result.name);
      error = disk.find_next(state, result);
    }
    // A search has to end with NoMoreFiles. Without this check, a pattern that failed for another
    // reason would look like an empty result.
    EXPECT_EQ(error, DosError::NoMoreFiles) << pattern;
    return found;
  }

  // The sandbox must stay declared before the disk: members are constructed in this order, and the
  // disk is built from the folder the sandbox owns.
  Sandbox sandbox;
  DosDisk disk;
};

using Names = std::vector<std::string>;

struct FindCase {
  std::string_view pattern;
  uint16_t attributes;
  Names expected;
};

TEST_F(DosDiskFind, SearchAttributesAndPatternsSelectEntries) {
  // Hidden, system and directory bits add entries to the plain files, and HIDDIR needs both of its
  // bits. Read-only and archive bits select nothing extra, so RO.TXT appears even with 0. The
  // volume bit alone delivers no files. A pattern without a dot asks for an empty extension, so
  // "*" finds only NOEXT. The entries "." and ".." come from a subfolder, not from the root.
  const FindCase cases[] = {
      {"*.*", 0, {"A.TXT", "ARC.TXT", "NOEXT", "RO.TXT"}},
      {"*.*", attr::Hidden, {"A.TXT", "ARC.TXT", "HID.TXT", "NOEXT", "RO.TXT"}},
      {"*.*", attr::System, {"A.TXT", "ARC.TXT", "NOEXT", "RO.TXT", "SYS.TXT"}},
      {"*.*", attr::Directory, {"A.TXT", "ARC.TXT", "NOEXT", "RO.TXT", "SUB"}},
      {"*.*", attr::Hidden | attr::Directory,
       {"A.TXT", "ARC.TXT", "HID.TXT", "HIDDIR", "NOEXT", "RO.TXT", "SUB"}},
      {"*.*", 0x3F, {"A.TXT", "ARC.TXT", "HID.TXT", "HIDDIR", "NOEXT", "RO.TXT", "SUB", "SYS.TXT"}},
      {"*.*", attr::ReadOnly | attr::Archive, {"A.TXT", "ARC.TXT", "NOEXT", "RO.TXT"}},
      {"*.*", attr::Volume, {}},
      {"*", 0, {"NOEXT"}},
      {"NOEXT", 0, {"NOEXT"}},
      {"A", 0, {}},
      {"a.txt", 0, {"A.TXT"}},
      {"?.TXT", 0, {"A.TXT"}},
      {"??.TXT", 0, {"A.TXT", "RO.TXT"}},
      {"A*.*", 0, {"A.TXT", "ARC.TXT"}},
      {"HID.TXT", 0, {}},
      {"HID.TXT", attr::Hidden, {"HID.TXT"}},
      {"SUB", 0, {}},
      {"SUB", attr::Directory, {"SUB"}},
      {"SUB\\*.*", 0, {"INNER.TXT"}},
      {"C:\\SUB\\*.*", attr::Directory, {".", "..", "INNER.TXT"}},
      {"Z*.*", 0, {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(names(c.pattern, c.attributes), c.expected) << c.pattern << " attributes " << c.attributes;
  }
}

TEST_F(DosDiskFind, NoMatchIsNoMoreFilesAndAMissingFolderIsPathNotFound) {
  // DOS 3.3 to 6.22 answer a search that matches nothing with 18, from find
  // first as from find next; 3 only when the folder itself is missing.
  const std::pair<std::string_view, DosError> cases[] = {
      {"Z*.*", DosError::NoMoreFiles},
      {"NOSUCH\\*.*", DosError::PathNotFound},
      {"A:*.*", DosError::PathNotFound},
      {"A|B.*", DosError::PathNotFound},
  };
  for (const auto& [pattern, expected] : cases) {
    FindState state;
    FindResult result;
    EXPECT_EQ(disk.find_first(pattern, 0x16, state, result), expected) << pattern;
    // A search that failed to start must leave a state that find next treats as finished, whatever
    // the first error was.
    EXPECT_EQ(disk.find_next(state, result), DosError::NoMoreFiles) << pattern;
  }
  // A state that no find first has touched counts as a finished search too.
  FindState never_started;
  FindResult result;
  EXPECT_EQ(disk.find_next(never_started, result), DosError::NoMoreFiles);
}

TEST_F(DosDiskFind, ResultCarriesAttributesSizeAndPackedTime) {
  // 2 March 1995, 13:45:58 UTC
  const utimbuf when{794151958, 794151958};
  ASSERT_EQ(::utime((sandbox.root() / "RO.TXT").c_str(), &when), 0);
  FindState state;
  FindResult result;
  ASSERT_EQ(disk.find_first("RO.TXT", 0, state, result), DosError::None);
  // The match is exact: setting the attributes replaced the archive bit that untouched files
  // report.
  EXPECT_EQ(result.attributes, attr::ReadOnly);
  EXPECT_EQ(result.size, 5u);
  // The year is counted from 1980, so 1995 is 15, above four bits of month and five bits of day:
  // 7680 + 96 + 2 = 7778.
  EXPECT_EQ(result.date, (15 << 9) | (3 << 5) | 2);
  // Seconds are stored in steps of two, so 58 becomes 29 and an odd second would be lost.
  EXPECT_EQ(result.time, (13 << 11) | (45 << 5) | 29);

  ASSERT_EQ(disk.find_first("A.TXT", 0, state, result), DosError::None);
  EXPECT_EQ(result.attributes, attr::Archive);  // files DOS has not been told about
  ASSERT_EQ(disk.find_first("SUB", attr::Directory, state, result), DosError::None);
  EXPECT_EQ(result.attributes, attr::Directory);
  EXPECT_EQ(result.size, 0u);
}

TEST_F(DosDiskFind, SearchesRunIndependentlyAndSeeTheCurrentDirectory) {
  FindState first, second;
  FindResult result;
  ASSERT_EQ(disk.find_first("*.TXT", 0, first, result), DosError::None);
  EXPECT_EQ(result.name, "A.TXT");
  // The second search starts between two steps of the first. The first must still go on to
  // ARC.TXT, so each search has to keep its place in its own FindState.
  ASSERT_EQ(disk.find_first("*.*", attr::Directory, second, result), DosError::None);
  ASSERT_EQ(disk.find_next(first, result), DosError::None);
  EXPECT_EQ(result.name, "ARC.TXT");

  ASSERT_EQ(disk.change_directory("SUB"), DosError::None);
  EXPECT_EQ(names("*.TXT", 0), Names{"INNER.TXT"});
  // The pattern is resolved from SUB, so ".." leads back to the root. "N*" has no extension and
  // therefore matches only NOEXT.
  EXPECT_EQ(names("..\\N*", 0), Names{"NOEXT"});
}

}  // namespace
}  // namespace emu::testing
