// What the viewer finds before it pages: its path behind the environment,
// the help requests, and the payload start from its MZ header.
#include <gtest/gtest.h>

#include <string>

#include "viewer/environment_search.h"
#include "viewer/name_search.h"
#include "viewer/payload_start.h"

namespace viewer {
namespace {

using namespace std::string_literals;

// A byte source that fails the test when read at or beyond its size.
struct Bytes {
  std::string bytes;
  uint8_t operator()(uint16_t i) const {
    EXPECT_LT(i, bytes.size()) << "read past the block";
    return i < bytes.size() ? uint8_t(bytes[i]) : 0;
  }
};

std::string PathIn(const std::string& block, uint16_t size) {
  const PathPlace place = LocateProgramPath(Bytes{block}, size);
  return block.substr(place.offset, place.length);
}
std::string PathIn(const std::string& block) { return PathIn(block, uint16_t(block.size())); }

TEST(LocateProgramPath, BehindTheStringsAndTheCount) {
  EXPECT_EQ(PathIn("COMSPEC=C:\\COMMAND.COM\0PATH=C:\\\0\0\1\0C:\\TEXT.EXE\0"s), "C:\\TEXT.EXE");
  EXPECT_EQ(PathIn("A=\0\0\1\0c:\\Mixed\\Case.exe\0garbage"s), "c:\\Mixed\\Case.exe");
  // The count is not looked at.
  EXPECT_EQ(PathIn("A=1\0\0\7\7C:\\X.EXE\0"s), "C:\\X.EXE");
}

TEST(LocateProgramPath, BlockWithoutStrings) {
  EXPECT_EQ(PathIn("\0\1\0C:\\T.EXE\0"s), "C:\\T.EXE");
}

TEST(LocateProgramPath, LongPathIsKeptWhole) {
  const std::string path = "C:\\" + std::string(200, 'D') + "\\T.EXE";
  EXPECT_EQ(PathIn("A=B\0\0\1\0"s + path + "\0"s), path);
}

TEST(LocateProgramPath, NothingBeyondTheBlockIsRead) {
  // No end of the strings, an unended path, a block cut short: no path.
  EXPECT_EQ(LocateProgramPath(Bytes{"A=B\0C=D\0"s}, 8).length, 0);
  EXPECT_EQ(LocateProgramPath(Bytes{"A=B\0\0\1\0C:\\T.EXE"s}, 14).length, 0);
  EXPECT_EQ(LocateProgramPath(Bytes{"A=B\0\0\1\0C:\\T.EXE\0"s}, 10).length, 0);
  EXPECT_EQ(LocateProgramPath(Bytes{""s}, 0).length, 0);
  EXPECT_EQ(PathIn("A=B\0\0\1\0C:\\T.EXE\0"s, 16), "C:\\T.EXE");
}

TEST(EnvironmentBound, FromTheControlBlockOrTheLargestEnvironment) {
  EXPECT_EQ(EnvironmentBound('M', 10), 160);
  EXPECT_EQ(EnvironmentBound('Z', 1), 16);
  EXPECT_EQ(EnvironmentBound('M', 0), 0);
  EXPECT_EQ(EnvironmentBound('M', 0x0800), 32768);
  EXPECT_EQ(EnvironmentBound('M', 0xFFFF), 32768);  // no 16-bit overflow
  EXPECT_EQ(EnvironmentBound(0, 10), 32768);        // no control block there
}

bool Holds(const std::string& text, console::Text needle) {
  return ContainsUpperCased(Bytes{text}, uint16_t(text.size()), needle);
}

TEST(OwnName, AnywhereInThePathInAnyCase) {
  for (const char* path : {"C:\\PAGINOR.COM", "c:\\tools\\paginor.com", "C:\\PaGiNoR.CoM", "C:\\XPAGINOR.COMX",
                           "C:\\PAGINOR.COM\\TEXT.EXE", "PAGINOR.COM"})
    EXPECT_TRUE(Holds(path, kOwnName)) << path;
  for (const char* path : {"C:\\TEXT.EXE", "C:\\PAGINOR.EXE", "C:\\PAGINOR.CO", "C:\\PAGINOR COM", "", "AGINOR.COM"})
    EXPECT_FALSE(Holds(path, kOwnName)) << path;
}

TEST(HelpSwitch, AnywhereInTheTail) {
  for (const char* tail : {"/?", " /?", "\t \t/?", "x/?y", " foo /? bar", "//?"}) EXPECT_TRUE(Holds(tail, kHelpSwitch)) << tail;
  for (const char* tail : {"", " ", "/", "?", "/ ?", "?/", "-?", "/h"}) EXPECT_FALSE(Holds(tail, kHelpSwitch)) << tail;
}

TEST(PayloadStart, TheFileSizeTheHeaderCovers) {
  struct Case {
    uint16_t last_page_bytes, pages;
    uint32_t start;
  };
  constexpr Case kCases[] = {
      {96, 13, 6240},               // 12 whole pages and 96 bytes
      {0, 4, 2048},                 // the last page full: P is not decreased
      {1, 1, 1},     {511, 1, 511}, {0, 1, 512}, {0, 0, 0},
      {0, 64, 32768},               // beyond what 16 bits could hold
      {0x1FF, 0xFFFF, 0xFFFE * 512u + 0x1FF},
  };
  for (const Case& c : kCases) {
    const MzSizeFields header{0x5A4D, c.last_page_bytes, c.pages};
    EXPECT_EQ(PayloadStart(header), c.start) << "L=" << c.last_page_bytes << " P=" << c.pages;
  }
}

}  // namespace
}  // namespace viewer
