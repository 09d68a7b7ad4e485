// A drive C: over a sandbox with a few files of every kind.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "emu/dos_disk.h"
#include "sandbox.h"

namespace emu::testing {

// TEXT.TXT "hello world", RO.TXT read-only, HID.TXT hidden, SYS.TXT system,
// folder SUB with INNER.TXT, NAMEISLO.TEX (reachable as NAMEISLONG.TEXT).
struct PopulatedDrive {
  // populate runs inside the initializer so that the files exist before the disk is opened over
  // them; sandbox must therefore stay declared ahead of disk. The attributes are set through the
  // disk afterwards, when each file has its content.
  PopulatedDrive() : disk(populate(sandbox)) {
    disk.set_attributes("RO.TXT", attr::ReadOnly);
    disk.set_attributes("HID.TXT", attr::Hidden);
    disk.set_attributes("SYS.TXT", attr::System);
  }

  static const std::filesystem::path& populate(const Sandbox& box) {
    box.write("TEXT.TXT", "hello world");
    box.write("RO.TXT", "read only");
    box.write("HID.TXT", "hidden");
    box.write("SYS.TXT", "system");
    box.write("SUB/INNER.TXT", "inner");
    box.write("NAMEISLO.TEX", "long");
    return box.root();
  }

  Sandbox sandbox;
  DosDisk disk;
};

class DiskTest : public ::testing::Test {
 protected:
  // ASSERT macros need a function returning void, so a failed open is only recorded here and the
  // test goes on with the handle returned.
  uint16_t open_or_fail(std::string_view path, uint8_t mode = 0) {
    uint16_t handle = 0;
    EXPECT_EQ(disk.open(path, mode, handle), DosError::None) << path;
    return handle;
  }

  // Reads in pieces of 64 bytes until a read delivers nothing. An error ends the loop in the same
  // way, so the caller then sees only the bytes read so far.
  std::string read_all(uint16_t handle) {
    std::string bytes;
    uint8_t buffer[64];
    uint16_t done = 0;
    while (disk.read(handle, buffer, sizeof buffer, done) == DosError::None && done > 0) {
      bytes.append(reinterpret_cast<const char*>(buffer), done);
    }
    return bytes;
  }

  DosError write_text(uint16_t handle, std::string_view text, uint16_t& done) {
    return disk.write(handle, reinterpret_cast<const uint8_t*>(text.data()),
                      static_cast<uint16_t>(text.size()), done);
  }

  PopulatedDrive drive;
  // These references are shorthands into drive and must be declared after it.
  Sandbox& sandbox = drive.sandbox;
  DosDisk& disk = drive.disk;
};

}  // namespace emu::testing
