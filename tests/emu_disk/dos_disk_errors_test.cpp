// DOS error codes of drive C:, one table of requests and the code each gets.
#include <functional>

#include "disk_fixture.h"

namespace emu::testing {
namespace {

using Call = std::function<DosError(DosDisk&)>;

// Each request is packed as a function from a DosDisk to a DosError, so that opens, deletes, seeks
// and the rest fit into one table. The builders only store the arguments; the request is carried
// out when the table loop supplies a newly populated drive. The table compares the returned code
// and, for failures, the error the disk remembers. Two fixture tests cover what needs several
// calls on the same disk: the limit on open handles and the extended error record.
Call open_call(std::string path, uint8_t mode = 0) {
  return [=](DosDisk& d) { uint16_t h; return d.open(path, mode, h); };
}
Call create_call(std::string path, uint16_t attributes = 0) {
  // The path is captured by value, because the lambda is called long after the builder's parameter
  // is gone. The handle is dropped, as only the code matters.
  return [=](DosDisk& d) { uint16_t h; return d.create(path, attributes, h); };
}
Call remove_call(std::string path) {
  return [=](DosDisk& d) { return d.remove(path); };
}
Call attributes_call(std::string path) {
  return [=](DosDisk& d) { uint16_t a; return d.get_attributes(path, a); };
}
Call chdir_call(std::string path) {
  return [=](DosDisk& d) { return d.change_directory(path); };
}
// A call on the handle that opening `path` with `mode` gives.
Call on_open_file(std::string path, uint8_t mode, std::function<DosError(DosDisk&, uint16_t)> call) {
  return [=](DosDisk& d) {
    uint16_t h = 0;
    // No case expects GeneralFailure, so an open that fails here shows up as a mismatch and cannot
    // pass for the result of the call under test.
    if (d.open(path, mode, h) != DosError::None) return DosError::GeneralFailure;
    return call(d, h);
  };
}
DosError read_from(DosDisk& d, uint16_t h) { uint8_t b[4]; uint16_t n; return d.read(h, b, 4, n); }
// The buffer is zeroed because its bytes are handed to the disk, unlike the one in read_from,
// which is only filled.
DosError write_to(DosDisk& d, uint16_t h) { uint8_t b[4] = {}; uint16_t n; return d.write(h, b, 4, n); }

struct ErrorCase {
  std::string_view what;
  Call call;
  DosError expected;
};

// Gives the DiskTest members a suite name of their own. The table below uses TEST with a different
// suite name, since GoogleTest does not allow TEST and TEST_F in one suite.
class DosDiskErrors : public DiskTest {};

TEST(DosDiskErrorTable, EachRequestGetsTheCodeDosGives) {
  // A missing last name gives FileNotFound and a missing folder on the way gives PathNotFound. A
  // refused character depends on the request: open reports FileNotFound, create PathNotFound. In
  // the open mode the low bits are the access code, 0 for reading, 1 for writing and 2 for both,
  // so 42h opens for both and 3 is invalid. Hidden and system files open normally; only the
  // read-only attribute stands in the way of writing, replacing and deleting.
  const ErrorCase cases[] = {
      {"open a file", open_call("TEXT.TXT", 2), DosError::None},
      {"open in any case, with drive, from the root", open_call("c:\\sub\\inner.txt"), DosError::None},
      {"open with '/' between folders", open_call("SUB/INNER.TXT"), DosError::None},
      {"open through ..", open_call("SUB\\..\\TEXT.TXT"), DosError::None},
      {"open a long name cut to 8.3", open_call("NAMEISLONG.TEXT"), DosError::None},
      {"open sharing bits are ignored", open_call("TEXT.TXT", 0x42), DosError::None},
      {"open read-only file for reading", open_call("RO.TXT", 0), DosError::None},
      {"open hidden file", open_call("HID.TXT", 0), DosError::None},
      {"open system file for writing", open_call("SYS.TXT", 2), DosError::None},
      {"open missing file", open_call("NONE.TXT"), DosError::FileNotFound},
      {"open in missing folder", open_call("NOSUCH\\A.TXT"), DosError::PathNotFound},
      {"open a folder", open_call("SUB"), DosError::AccessDenied},
      {"open read-only file for writing", open_call("RO.TXT", 1), DosError::AccessDenied},
      {"open read-only file for both", open_call("RO.TXT", 2), DosError::AccessDenied},
      {"open with access code 3", open_call("TEXT.TXT", 3), DosError::InvalidAccess},
      {"open on drive A:", open_call("A:TEXT.TXT"), DosError::PathNotFound},
      {"open above the root", open_call("..\\TEXT.TXT"), DosError::PathNotFound},
      {"open a wildcard", open_call("TE*.TXT"), DosError::FileNotFound},
      {"open a refused character", open_call("A|B.TXT"), DosError::FileNotFound},
      {"open an empty name", open_call("SUB\\"), DosError::FileNotFound},
      {"open with an empty folder step", open_call("SUB\\\\INNER.TXT"), DosError::PathNotFound},
      {"create a new file", create_call("NEW.TXT"), DosError::None},
      {"create over a hidden file", create_call("HID.TXT"), DosError::None},
      {"create over a read-only file", create_call("RO.TXT"), DosError::AccessDenied},
      {"create over a folder", create_call("SUB"), DosError::AccessDenied},
      {"create in a missing folder", create_call("NOSUCH\\A.TXT"), DosError::PathNotFound},
      {"create a refused name", create_call("A|B.TXT"), DosError::PathNotFound},
      {"create with the folder attribute", create_call("NEW.TXT", attr::Directory), DosError::AccessDenied},
      {"delete a file", remove_call("TEXT.TXT"), DosError::None},
      {"delete a hidden file", remove_call("HID.TXT"), DosError::None},
      {"delete a read-only file", remove_call("RO.TXT"), DosError::AccessDenied},
      {"delete a missing file", remove_call("NONE.TXT"), DosError::FileNotFound},
      {"delete in a missing folder", remove_call("NOSUCH\\A.TXT"), DosError::PathNotFound},
      {"delete a folder", remove_call("SUB"), DosError::AccessDenied},
      {"attributes of a folder", attributes_call("SUB"), DosError::None},
      {"attributes of a missing file", attributes_call("NONE.TXT"), DosError::FileNotFound},
      {"attributes in a missing folder", attributes_call("NOSUCH\\A"), DosError::PathNotFound},
      {"change to a folder", chdir_call("SUB"), DosError::None},
      {"change to the root", chdir_call("C:\\"), DosError::None},
      {"change to a missing folder", chdir_call("NOSUCH"), DosError::PathNotFound},
      {"change to a file", chdir_call("TEXT.TXT"), DosError::PathNotFound},
      {"change to nothing", chdir_call(""), DosError::PathNotFound},
      {"read from a write-only handle", on_open_file("TEXT.TXT", 1, read_from), DosError::AccessDenied},
      {"write to a read-only handle", on_open_file("TEXT.TXT", 0, write_to), DosError::AccessDenied},
      {"seek with method 3", on_open_file("TEXT.TXT", 0,
                                          [](DosDisk& d, uint16_t h) { uint32_t p; return d.seek(h, 3, 0, p); }),
       DosError::InvalidFunction},
      {"read a standard device handle", [](DosDisk& d) { return read_from(d, 0); }, DosError::InvalidHandle},
      {"read a handle never opened", [](DosDisk& d) { return read_from(d, 5); }, DosError::InvalidHandle},
      {"write a handle never opened", [](DosDisk& d) { return write_to(d, 19); }, DosError::InvalidHandle},
      {"close a handle out of range", [](DosDisk& d) { return d.close(200); }, DosError::InvalidHandle},
      {"seek a handle never opened", [](DosDisk& d) { uint32_t p; return d.seek(7, 0, 0, p); },
       DosError::InvalidHandle},
      {"read after close", on_open_file("TEXT.TXT", 0, [](DosDisk& d, uint16_t h) {
         // The handle was valid a moment ago, so this shows that close really retires the number.
         d.close(h);
         return read_from(d, h);
       }), DosError::InvalidHandle},
  };
  for (const auto& c : cases) {
    // Cases delete, create and change directory, so each needs its own drive; on a shared one the
    // results would depend on the order of the table.
    PopulatedDrive fresh;
    EXPECT_EQ(c.call(fresh.disk), c.expected) << c.what;
    // The remembered error is compared only after a failure, because a success does not reset it.
    if (c.expected != DosError::None) {
      EXPECT_EQ(fresh.disk.last_error(), c.expected) << c.what;
    }
  }
}

TEST_F(DosDiskErrors, AtMostFifteenFilesAreOpenAtOnce) {
  uint16_t handle = 0;
  // Handles are given out in rising order from kFirstHandle to kHandleCount - 1, and opening the
  // same file again takes a new one each time.
  for (uint16_t expected = DosDisk::kFirstHandle; expected < DosDisk::kHandleCount; ++expected) {
    ASSERT_EQ(disk.open("TEXT.TXT", 0, handle), DosError::None);
    EXPECT_EQ(handle, expected);
  }
  EXPECT_EQ(disk.open("TEXT.TXT", 0, handle), DosError::TooManyOpenFiles);
  EXPECT_EQ(disk.create("NEW.TXT", 0, handle), DosError::TooManyOpenFiles);
  EXPECT_EQ(disk.open("NONE.TXT", 0, handle), DosError::TooManyOpenFiles);  // before the path
  // Handle 9 becomes the only free one, so the next open has to return exactly that number.
  ASSERT_EQ(disk.close(9), DosError::None);
  EXPECT_EQ(disk.open("TEXT.TXT", 0, handle), DosError::None);
  EXPECT_EQ(handle, 9);
  disk.close_all();
  // The number was in use until close_all, which must leave it as invalid as one never opened.
  EXPECT_EQ(disk.close(5), DosError::InvalidHandle);
}

TEST_F(DosDiskErrors, ExtendedErrorDescribesTheLastFailure) {
  uint16_t handle = 0;
  disk.open("NONE.TXT", 0, handle);
  ASSERT_TRUE(disk.open("TEXT.TXT", 0, handle) == DosError::None);  // success leaves it alone
  // Still describes the failed open of NONE.TXT, although another open has succeeded since.
  const ExtendedError e = disk.extended_error();
  EXPECT_EQ(e.code, DosError::FileNotFound);
  EXPECT_EQ(e.error_class, 8);  // not found
  EXPECT_EQ(e.action, 3);       // ask the user again
  EXPECT_EQ(e.locus, 2);        // block device
  // describe classifies a code directly, so these two need no real failure on the disk.
  EXPECT_EQ(DosDisk::describe(DosError::DriveNotReady).error_class, 2);  // temporary
  EXPECT_EQ(DosDisk::describe(DosError::TooManyOpenFiles).error_class, 1);  // out of resource
}

}  // namespace
}  // namespace emu::testing
