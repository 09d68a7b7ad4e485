// Reading, writing, seeking, creating, and the current directory.
#include "disk_fixture.h"

namespace emu::testing {
namespace {

class DosDiskTransfer : public DiskTest {};

// A first seek to start, then the seek under test. Method 0 counts from the beginning, 1 from the
// current position and 2 from the end.
struct SeekCase {
  uint32_t start;
  uint8_t method;
  int32_t offset;
  uint32_t expected;
};

TEST_F(DosDiskTransfer, SeekAddsASignedOffsetModulo2To32) {
  sandbox.write("HUNDRED.BIN", std::string(100, 'x'));
  const uint16_t handle = open_or_fail("HUNDRED.BIN");
  // The file has 100 bytes, so method 2 with -1 gives 99. Going back 20 from 10 gives -10, which
  // as an unsigned 32-bit number is 0xFFFFFFF6. No seek fails, wherever it lands.
  const SeekCase cases[] = {
      {0, 0, 10, 10},
      {10, 1, 5, 15},
      {10, 1, 0, 10},
      {10, 2, 0, 100},
      {10, 2, -1, 99},
      {10, 2, 50, 150},            // beyond the end is allowed
      {10, 1, -20, 0xFFFFFFF6u},   // before the start too: DOS wraps the position
      {0, 0, -1, 0xFFFFFFFFu},
      {0xFFFFFFFFu, 1, 1, 0},
  };
  for (const auto& c : cases) {
    uint32_t position = 0;
    // The cast turns 0xFFFFFFFF into -1, which seeks to 0xFFFFFFFF again, so large start values
    // survive the signed parameter.
    ASSERT_EQ(disk.seek(handle, 0, static_cast<int32_t>(c.start), position), DosError::None);
    ASSERT_EQ(disk.seek(handle, c.method, c.offset, position), DosError::None);
    EXPECT_EQ(position, c.expected) << "from " << c.start << " method " << int{c.method} << " by " << c.offset;
  }
}

TEST_F(DosDiskTransfer, ReadsMoveThePositionAndStopAtTheEnd) {
  const uint16_t handle = open_or_fail("TEXT.TXT");
  uint8_t buffer[8];
  uint16_t done = 0;
  ASSERT_EQ(disk.read(handle, buffer, 5, done), DosError::None);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), done), "hello");
  // Eight bytes are asked for and six are left. The string is built from done because the end of
  // the buffer still holds older bytes.
  ASSERT_EQ(disk.read(handle, buffer, 8, done), DosError::None);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), done), " world");
  // Reading at the end is no error: the call succeeds with a count of 0.
  ASSERT_EQ(disk.read(handle, buffer, 8, done), DosError::None);
  EXPECT_EQ(done, 0);

  uint32_t position = 0;
  // Offset -4 from the beginning becomes position 0xFFFFFFFC.
  disk.seek(handle, 0, -4, position);  // far beyond the end after the wrap
  ASSERT_EQ(disk.read(handle, buffer, 8, done), DosError::None);
  EXPECT_EQ(done, 0);
  // The total counts bytes delivered, not bytes asked for: 5 + 6 + 0 + 0.
  EXPECT_EQ(disk.bytes_read(), 11u);
}

TEST_F(DosDiskTransfer, WritesOverwriteExtendAndFillGaps) {
  const uint16_t handle = open_or_fail("TEXT.TXT", 2);
  uint16_t done = 0;
  uint32_t position = 0;
  ASSERT_EQ(write_text(handle, "HELLO", done), DosError::None);
  EXPECT_EQ(done, 5);
  // Two past the end of the 11 bytes is position 13, so the next write leaves a gap at 11 and 12
  // that must read as zeros.
  disk.seek(handle, 2, 2, position);
  ASSERT_EQ(write_text(handle, "!", done), DosError::None);
  disk.close(handle);
  // The length is given because the text contains zero bytes, at which a plain literal would end.
  EXPECT_EQ(sandbox.read("TEXT.TXT"), std::string("HELLO world\0\0!", 14));
  // Five bytes and one byte were written; the two that fill the gap are not counted.
  EXPECT_EQ(disk.bytes_written(), 6u);
}

TEST_F(DosDiskTransfer, WriteOfNothingSetsTheEndOfTheFile) {
  const uint16_t handle = open_or_fail("TEXT.TXT", 1);
  uint16_t done = 0;
  uint32_t position = 0;
  disk.seek(handle, 0, 5, position);
  // An empty write makes the current position the new length. At 5 it cuts the 11 bytes down to
  // "hello"; at 7, further down, it extends the file with two zeros.
  ASSERT_EQ(write_text(handle, "", done), DosError::None);
  // The handle is still open here, so the new length must reach the host file before any close.
  EXPECT_EQ(sandbox.read("TEXT.TXT"), "hello");
  disk.seek(handle, 0, 7, position);
  ASSERT_EQ(write_text(handle, "", done), DosError::None);
  EXPECT_EQ(sandbox.read("TEXT.TXT"), std::string("hello\0\0", 7));
}

TEST_F(DosDiskTransfer, CreateTruncatesAndSetsTheAttributesAsked) {
  uint16_t handle = 0;
  uint16_t done = 0;
  ASSERT_EQ(disk.create("text.txt", 0, handle), DosError::None);
  // An empty string means the file exists with no content; a missing file would give nullopt.
  EXPECT_EQ(sandbox.read("TEXT.TXT"), "");
  disk.close(handle);

  // A new read-only file still gets a handle that writes.
  ASSERT_EQ(disk.create("new.txt", attr::ReadOnly | attr::Hidden, handle), DosError::None);
  ASSERT_EQ(write_text(handle, "abc", done), DosError::None);
  EXPECT_EQ(done, 3);
  disk.close(handle);
  EXPECT_EQ(sandbox.read("NEW.TXT"), "abc");  // the host name is the upper-case DOS name
  // The archive bit was not asked for at creation but is there afterwards.
  EXPECT_EQ(disk.attributes_of("NEW.TXT"), attr::ReadOnly | attr::Hidden | attr::Archive);
  // The read-only attribute takes effect on later opens for writing, not on the handle that
  // created the file.
  EXPECT_EQ(disk.open("NEW.TXT", 2, handle), DosError::AccessDenied);

  ASSERT_EQ(disk.create("NAMEISLONG.TEXT", 0, handle), DosError::None);
  EXPECT_EQ(sandbox.read("NAMEISLO.TEX"), "");
}

TEST_F(DosDiskTransfer, HostNamesInAnyCaseAreFound) {
  sandbox.write("lower.txt", "lower");
  sandbox.write("Mixed/Deep.Txt", "deep");
  EXPECT_EQ(read_all(open_or_fail("LOWER.TXT")), "lower");
  EXPECT_EQ(read_all(open_or_fail("mixed\\DEEP.TXT")), "deep");
  uint16_t handle = 0;
  ASSERT_EQ(disk.open("LOWER.TXT", 0, handle), DosError::None);
  // The file is removed under a third spelling and while a handle to it is still open.
  ASSERT_EQ(disk.remove("Lower.Txt"), DosError::None);
  // This tests for absence, not emptiness: an empty file would still give a value.
  EXPECT_FALSE(sandbox.read("lower.txt"));
}

TEST_F(DosDiskTransfer, AttributesComeFromMemoryAndFollowTheFile) {
  uint16_t attributes = 0;
  ASSERT_EQ(disk.get_attributes("RO.TXT", attributes), DosError::None);
  EXPECT_EQ(attributes, attr::ReadOnly);
  ASSERT_EQ(disk.get_attributes("TEXT.TXT", attributes), DosError::None);
  EXPECT_EQ(attributes, attr::Archive);
  ASSERT_EQ(disk.get_attributes("SUB", attributes), DosError::None);
  EXPECT_EQ(attributes, attr::Directory);

  ASSERT_EQ(disk.remove("HID.TXT"), DosError::None);
  // The file is put back directly on the host. Removing the old one must have dropped the
  // attributes remembered under its name, or this one would come back hidden.
  sandbox.write("HID.TXT", "again");  // a new file of the old name is a plain file
  ASSERT_EQ(disk.get_attributes("HID.TXT", attributes), DosError::None);
  EXPECT_EQ(attributes, attr::Archive);
}

TEST_F(DosDiskTransfer, CurrentDirectoryShapesRelativePaths) {
  sandbox.write("SUB/DEEP/FILE.TXT", "deep");
  EXPECT_EQ(disk.current_directory(), "");
  ASSERT_EQ(disk.change_directory("sub\\deep"), DosError::None);
  EXPECT_EQ(disk.current_directory(), "SUB\\DEEP");
  EXPECT_EQ(read_all(open_or_fail("FILE.TXT")), "deep");
  EXPECT_EQ(read_all(open_or_fail("..\\INNER.TXT")), "inner");
  EXPECT_EQ(read_all(open_or_fail("\\TEXT.TXT")), "hello world");
  // The full path is worked out from the text alone: X.TXT need not exist. The host path further
  // down, by contrast, is given only for a file that is there.
  EXPECT_EQ(disk.full_path("x.txt"), "C:\\SUB\\DEEP\\X.TXT");
  // Two steps up from SUB\DEEP reach the root, and the last name is cut to 8.3 on the way.
  EXPECT_EQ(disk.full_path("..\\..\\NAMEISLONG.TEXT"), "C:\\NAMEISLO.TEX");
  EXPECT_EQ(disk.full_path("A:X"), std::nullopt);
  EXPECT_EQ(disk.host_path("FILE.TXT"), sandbox.root() / "SUB" / "DEEP" / "FILE.TXT");
  EXPECT_EQ(disk.host_path("NONE.TXT"), std::nullopt);

  std::string directory;
  // Drive 0 means the current drive, 1 is A and 3 is C. The answer has neither a drive letter nor
  // a leading backslash.
  EXPECT_EQ(disk.current_directory(0, directory), DosError::None);
  EXPECT_EQ(directory, "SUB\\DEEP");
  EXPECT_EQ(disk.current_directory(3, directory), DosError::None);
  EXPECT_EQ(disk.current_directory(1, directory), DosError::InvalidDrive);

  ASSERT_EQ(disk.change_directory(".."), DosError::None);
  EXPECT_EQ(disk.current_directory(), "SUB");
  EXPECT_EQ(disk.change_directory("NOSUCH"), DosError::PathNotFound);
  EXPECT_EQ(disk.current_directory(), "SUB");  // a failed change leaves it
}

TEST_F(DosDiskTransfer, TheCurrentDirectoryFitsIn63Characters) {
  // Seven names of 8 letters and 6 separators make 62. An eighth step would need 62 + 1 + 8 = 71
  // characters, over the limit of 63.
  const std::string step = "ABCDEFGH";  // 7 steps with separators: 62 characters
  std::string path;
  for (int i = 0; i < 8; ++i) {
    path += (i ? "/" : "") + step;
  }
  // All eight levels exist on the host, so the refusal at the end comes from the length and not
  // from a missing folder.
  sandbox.make_folder(path);
  std::string dos = "\\" + step;
  for (int i = 1; i < 7; ++i) dos += "\\" + step;
  EXPECT_EQ(disk.change_directory(dos), DosError::None);
  // The step is relative, so the limit applies to the resulting directory and not to the short
  // text passed in.
  EXPECT_EQ(disk.change_directory(step), DosError::PathNotFound);
}

}  // namespace
}  // namespace emu::testing
