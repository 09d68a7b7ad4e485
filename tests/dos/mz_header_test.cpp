// The MZ header must describe exactly the file and the memory the program
// needs: DOS loads only what the size fields cover, and the viewer finds its
// appended text right behind that.
#include "dos/mz_header.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/sandbox.h"

namespace {

uint16_t Word(const std::vector<uint8_t>& file, size_t at) { return uint16_t(file[at] | file[at + 1] << 8); }

// The file size that the header's page fields describe.
uint32_t CoveredSize(const std::vector<uint8_t>& file) {
  const uint16_t last = Word(file, 2), pages = Word(file, 4);
  return last ? (pages - 1) * 512u + last : pages * 512u;
}

dos::ProgramLayout Layout(size_t image_bytes, uint32_t memory_end) {
  dos::ProgramLayout layout;
  layout.image.assign(image_bytes, 0x90);
  layout.memory_end = memory_end;
  layout.entry = 0x100;
  return layout;
}

TEST(MzHeader, SizeFieldsCoverExactlyTheFile) {
  // Image sizes chosen so that the file ends just before, on and after a
  // page boundary (the header is 32 bytes).
  for (size_t image : {1u, 479u, 480u, 481u, 992u, 6000u}) {
    const auto file = dos::BuildMzFile(Layout(image, 0x8000));
    SCOPED_TRACE(image);
    EXPECT_EQ(file.size(), 32 + image);
    EXPECT_EQ(CoveredSize(file), file.size());
    EXPECT_EQ(Word(file, 6), 0) << "no relocations";
    EXPECT_EQ(Word(file, 8), 2) << "header paragraphs";
  }
}

TEST(MzHeader, AllocationGivesDataAndStackAndNothingMore) {
  // 1000 bytes of image load as 63 paragraphs (1008 bytes) from offset 100h;
  // memory up to 2000h needs the rest.
  const auto file = dos::BuildMzFile(Layout(1000, 0x2000));
  const uint16_t expected = (0x2000 - 0x100 - 1008 + 15) / 16;
  EXPECT_EQ(Word(file, 0x0A), expected);
  EXPECT_EQ(Word(file, 0x0C), expected);
  EXPECT_EQ(Word(file, 0x0E), 0xFFF0) << "SS is the PSP segment";
  EXPECT_EQ(Word(file, 0x10), 0x2000) << "SP at the top of the stack";
  EXPECT_EQ(Word(file, 0x14), 0x100);
  EXPECT_EQ(Word(file, 0x16), 0xFFF0) << "CS is the PSP segment";
}

TEST(MzHeader, FullSegmentPutsTheStackTopAtZero) {
  EXPECT_EQ(Word(dos::BuildMzFile(Layout(100, 0x10000)), 0x10), 0);
}

TEST(MzHeader, RefusesWhatCannotRun) {
  auto bad_entry = Layout(100, 0x1000);
  bad_entry.entry = 0x104;
  EXPECT_THROW(dos::BuildMzFile(bad_entry), std::runtime_error);
  EXPECT_THROW(dos::BuildMzFile(Layout(100, 0x10010)), std::runtime_error);
  EXPECT_THROW(dos::BuildMzFile(Layout(0x1000, 0x800)), std::runtime_error);
}

// The programs as built: nothing behind the image their header describes.
TEST(MzHeader, ShippedProgramsAreExactlyTheirImage) {
  for (const char* name : {"PAGINOR.COM", "SPLICARD.COM"}) {
    SCOPED_TRACE(name);
    const std::string bytes = testing_support::ProgramBytes(name);
    const std::vector<uint8_t> file(bytes.begin(), bytes.end());
    ASSERT_GT(file.size(), 32u);
    EXPECT_EQ(file[0], 'M');
    EXPECT_EQ(file[1], 'Z');
    EXPECT_EQ(CoveredSize(file), file.size());
    EXPECT_EQ(Word(file, 6), 0);
    EXPECT_EQ(Word(file, 0x0A), Word(file, 0x0C));
  }
}

}  // namespace
