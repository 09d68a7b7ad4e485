// Injected faults: a full disk, an unreadable byte, a drive that is not ready,
// and what the PC needs to run INT 24h for them.
#include <functional>

#include "disk_fixture.h"

namespace emu::testing {
namespace {

class DosDiskFaults : public DiskTest {};

TEST_F(DosDiskFaults, AFullDiskWritesShortWithoutAnError) {
  // Sixteen bytes are offered below with room for ten, so the shortened count is the only sign of
  // the full disk: both writes answer None, with done at 10 and then at 0.
  disk.disk_full_after(10);
  uint16_t handle = 0;
  uint16_t done = 0;
  ASSERT_EQ(disk.create("OUT.BIN", 0, handle), DosError::None);
  ASSERT_EQ(write_text(handle, "0123456789abcdef", done), DosError::None);
  EXPECT_EQ(done, 10);
  ASSERT_EQ(write_text(handle, "x", done), DosError::None);
  EXPECT_EQ(done, 0);

  uint32_t position = 0;
  disk.seek(handle, 0, 2, position);  // overwriting needs no new room
  // Offsets 2 and 3 lie inside the ten bytes already stored, so the file keeps its length and the
  // write completes even with no room left.
  ASSERT_EQ(write_text(handle, "AB", done), DosError::None);
  EXPECT_EQ(done, 2);
  disk.close(handle);
  EXPECT_EQ(sandbox.read("OUT.BIN"), "01AB456789");
}

TEST_F(DosDiskFaults, RoomIsCountedOverAllFiles) {
  disk.disk_full_after(8);
  const uint16_t first = open_or_fail("TEXT.TXT", 2);
  const uint16_t second = open_or_fail("SUB\\INNER.TXT", 2);
  uint32_t position = 0;
  uint16_t done = 0;
  // Both files are positioned at their ends, so each byte written makes a file longer and uses up
  // room. The first write takes 5 of the 8, which leaves 3 for the other file.
  disk.seek(first, 2, 0, position);
  disk.seek(second, 2, 0, position);
  ASSERT_EQ(write_text(first, "12345", done), DosError::None);
  EXPECT_EQ(done, 5);
  ASSERT_EQ(write_text(second, "12345", done), DosError::None);
  EXPECT_EQ(done, 3);
}

// Opens a 300-byte file whose byte at offset 100 cannot be read. Each byte holds its own offset
// modulo 256, so a value in the buffer tells where it was read from.
class DosDiskReadFault : public DiskTest {
 protected:
  DosDiskReadFault() {
    std::string bytes(300, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i);
    sandbox.write("DATA.BIN", bytes);
    // The fault is set under a lower-case name for a file stored in upper case, so the tests also
    // depend on the name being matched without regard to case.
    disk.fail_reads_at("data.bin", 100);
    handle = open_or_fail("DATA.BIN");
  }
  // The initializers of these members run before the constructor body, so they do not wipe out the
  // handle opened there.
  uint16_t handle = 0;
  uint8_t buffer[256] = {};
  uint16_t done = 0;
};

TEST_F(DosDiskReadFault, TheBytesBeforeTheBadOneArriveThenTheReadFails) {
  // The read asks for 256 bytes but ends before the bad one: offsets 0 to 99 arrive and the call
  // still succeeds. The fault shows only when a read starts on the bad byte.
  ASSERT_EQ(disk.read(handle, buffer, 256, done), DosError::None);
  EXPECT_EQ(done, 100);
  EXPECT_EQ(buffer[99], 99);

  EXPECT_EQ(disk.read(handle, buffer, 256, done), DosError::ReadFault);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(DosDisk::is_critical(DosError::ReadFault));
  ASSERT_TRUE(disk.critical_error_pending());
  const CriticalError critical = *disk.pending_critical();
  EXPECT_EQ(critical.device_code, 0x0B);
  EXPECT_FALSE(critical.writing);
  EXPECT_EQ(critical.area, CriticalError::Area::Data);
  // 0x3E is 0x20 for ignore, 0x10 for retry, 0x08 for fail and 0x06 for the data area. The lowest
  // bit stays clear because this was a read.
  EXPECT_EQ(critical.ah(), 0x3E);  // data area, reading; fail, retry and ignore allowed

  // Retrying meets the same byte; the position has not moved.
  EXPECT_EQ(disk.read(handle, buffer, 256, done), DosError::ReadFault);
  uint32_t position = 0;
  // Moving by 0 from the current position changes nothing and only reports where the file stands.
  disk.seek(handle, 1, 0, position);
  EXPECT_EQ(position, 100u);

  // Past the bad byte everything reads again.
  disk.seek(handle, 0, 101, position);
  ASSERT_EQ(disk.read(handle, buffer, 256, done), DosError::None);
  // Offsets 101 to 299 are left, which is 199 bytes, fewer than the 256 asked for.
  EXPECT_EQ(done, 199);
  EXPECT_EQ(buffer[0], 101);
  EXPECT_FALSE(disk.critical_error_pending());
}

TEST_F(DosDiskReadFault, IgnoreSkipsTheTransferAsDosPretendsItHappened) {
  uint32_t position = 0;
  disk.seek(handle, 0, 100, position);
  ASSERT_EQ(disk.read(handle, buffer, 50, done), DosError::ReadFault);
  // Ignore finishes the failed call as if it had worked: the count becomes the 50 bytes asked for,
  // and the position moves from 100 to 150, past the bad byte.
  ASSERT_EQ(disk.ignore_critical(done), DosError::None);
  EXPECT_EQ(done, 50);
  disk.seek(handle, 1, 0, position);
  EXPECT_EQ(position, 150u);
  EXPECT_FALSE(disk.critical_error_pending());
}

TEST_F(DosDiskReadFault, FailLeavesError83ForTheExtendedError) {
  uint32_t position = 0;
  disk.seek(handle, 0, 100, position);
  ASSERT_EQ(disk.read(handle, buffer, 50, done), DosError::ReadFault);
  EXPECT_EQ(disk.last_error(), DosError::ReadFault);
  // The fail answer replaces the read fault as the last error and drops the pending critical
  // error, so the order matters: the original error can only be seen before this call.
  disk.note_failed_on_int24();
  EXPECT_EQ(disk.last_error(), DosError::FailOnInt24);
  EXPECT_FALSE(disk.critical_error_pending());
}

using DiskCall = std::function<DosError(DosDisk&)>;

// One disk call with the AH value expected for it. The call runs twice on the same drive, first
// failing and then succeeding, so it must be repeatable.
struct NotReadyCase {
  std::string_view what;
  DiskCall call;
  uint8_t ah;  // what INT 24h gets in AH
};

TEST(DosDiskNotReady, EveryCallThatReachesTheDiskReportsIt) {
  // 0x1C stands for fail and retry allowed (0x18) plus the area bits 0x04; 0x1D adds the write bit
  // for calls that change the directory. Reads and writes of file data use area bits 0x06 and also
  // allow ignore (0x20), giving 0x3E and 0x3F.
  const NotReadyCase cases[] = {
      {"open", [](DosDisk& d) { uint16_t h; return d.open("TEXT.TXT", 0, h); }, 0x1C},
      {"create", [](DosDisk& d) { uint16_t h; return d.create("NEW.TXT", 0, h); }, 0x1D},
      {"delete", [](DosDisk& d) { return d.remove("TEXT.TXT"); }, 0x1D},
      {"attributes", [](DosDisk& d) { uint16_t a; return d.get_attributes("TEXT.TXT", a); }, 0x1C},
      {"change directory", [](DosDisk& d) { return d.change_directory("SUB"); }, 0x1C},
      {"find first",
       [](DosDisk& d) { FindState s; FindResult r; return d.find_first("*.*", 0, s, r); }, 0x1C},
      {"read", [](DosDisk& d) { uint8_t b[4]; uint16_t n; return d.read(5, b, 4, n); }, 0x3E},
      {"write", [](DosDisk& d) { uint8_t b[4] = {}; uint16_t n; return d.write(5, b, 4, n); }, 0x3F},
  };
  for (const auto& c : cases) {
    // Every case gets a new drive because some calls change it. After the delete case, for
    // example, a shared drive would have no TEXT.TXT left for the attributes case.
    PopulatedDrive drive;
    uint16_t handle = 0;
    // The file is opened while the drive is still ready, for reading and writing. The read and
    // write cases use handle 5 directly, so this first open on a new drive has to return 5.
    ASSERT_EQ(drive.disk.open("TEXT.TXT", 2, handle), DosError::None);
    drive.disk.set_not_ready(true);
    EXPECT_EQ(c.call(drive.disk), DosError::DriveNotReady) << c.what;
    ASSERT_TRUE(drive.disk.critical_error_pending()) << c.what;
    EXPECT_EQ(drive.disk.pending_critical()->device_code, 2) << c.what;
    EXPECT_EQ(drive.disk.pending_critical()->ah(), c.ah) << c.what;
    EXPECT_EQ(drive.disk.last_error(), DosError::DriveNotReady) << c.what;

    drive.disk.set_not_ready(false);  // the retry after the user closed the door
    // The same call now succeeds, which also shows that the failed attempt changed nothing: the
    // delete, for one, still finds its file.
    EXPECT_EQ(c.call(drive.disk), DosError::None) << c.what;
    EXPECT_FALSE(drive.disk.critical_error_pending()) << c.what;
  }
}

TEST_F(DosDiskFaults, SeekCloseAndTheCurrentDirectoryNeedNoDisk) {
  // The open comes before the drive goes away because opening does need the disk. The seek to the
  // end below must still find the length, 11 for "hello world".
  const uint16_t handle = open_or_fail("TEXT.TXT");
  disk.set_not_ready(true);
  uint32_t position = 0;
  EXPECT_EQ(disk.seek(handle, 2, 0, position), DosError::None);
  EXPECT_EQ(position, 11u);
  EXPECT_EQ(disk.current_directory(), "");
  EXPECT_EQ(disk.close(handle), DosError::None);
  EXPECT_FALSE(disk.critical_error_pending());
}

TEST_F(DosDiskFaults, IgnoreIsRefusedOutsideTheDataArea) {
  disk.set_not_ready(true);
  uint16_t handle = 0;
  ASSERT_EQ(disk.open("TEXT.TXT", 0, handle), DosError::DriveNotReady);
  EXPECT_FALSE(disk.pending_critical()->ignore_allowed);
  uint16_t done = 0;
  // With ignore not allowed, the call hands back the pending error instead of None.
  EXPECT_EQ(disk.ignore_critical(done), DosError::DriveNotReady);
}

}  // namespace
}  // namespace emu::testing
