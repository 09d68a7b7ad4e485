// INT 21h file functions, through the DosDisk. Handles 0-4 are the standard
// devices: 0-2 the console, 3 AUX, 4 PRN.
#include "emu/dos.h"
#include "emu/layout.h"

namespace emu {

namespace {
constexpr uint16_t kStandardError = 2;  // the last handle that writes to the console
constexpr uint8_t kGetAttributes = 0x00;
constexpr uint16_t kDirectorySuccess = 0x0100;  // AX after 47h, as DOS leaves it
}  // namespace

Outcome Dos::current_drive(Registers& r) {
  r.set_al(DosDisk::kDriveNumber);
  return Outcome::Done;
}

Outcome Dos::create(Registers& r) {
  uint16_t handle = 0;
  return disk_call(r, [&] { return disk_.create(path_at(r.ds, r.dx), r.cx, handle); },
                   [&] { r.ax = handle; });
}

Outcome Dos::open(Registers& r) {
  // The handle waits in a local because AL still holds the access mode when the disk is asked; the
  // second lambda overwrites AX.
  uint16_t handle = 0;
  return disk_call(r, [&] { return disk_.open(path_at(r.ds, r.dx), r.al(), handle); },
                   [&] { r.ax = handle; });
}

// Standard handles are no files of the disk: closing one just sets its flag, which read, write and
// seek then answer with InvalidHandle, as does a second close.
Outcome Dos::close(Registers& r) {
  if (!standard_handle(r.bx)) return disk_call(r, [&] { return disk_.close(r.bx); }, [] {});
  if (closed_standard_[r.bx]) return fail(r, DosError::InvalidHandle);
  closed_standard_[r.bx] = true;
  return succeed(r);
}

Outcome Dos::read(Registers& r) {
  if (standard_handle(r.bx)) {
    if (closed_standard_[r.bx]) return fail(r, DosError::InvalidHandle);
    throw NotImplemented::named("AH=3Fh from standard handle %u", r.bx);
  }
  // The disk fills a host buffer of CX bytes, and only the bytes counted in done go on to DS:DX,
  // so after a short read the rest of the program's buffer keeps its content.
  std::vector<uint8_t> data(r.cx);
  uint16_t done = 0;
  return disk_call(r, [&] { return disk_.read(r.bx, data.data(), r.cx, done); }, [&] {
    memory_.write(linear(r.ds, r.dx), data.data(), done);
    r.ax = done;
  });
}

Outcome Dos::write(Registers& r) {
  const std::vector<uint8_t> data = memory_.bytes(linear(r.ds, r.dx), r.cx);
  if (standard_handle(r.bx)) {
    if (closed_standard_[r.bx]) return fail(r, DosError::InvalidHandle);
    // Handles 3 and 4 are standard ones too but not the console, so they stop here.
    if (r.bx > kStandardError) throw NotImplemented::named("AH=40h to standard handle %u", r.bx);
    console_write(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
    r.ax = r.cx;
    return succeed(r);
  }
  uint16_t done = 0;
  // CX = 0 is passed on as well: DosDisk::write then sets the file's end at the current position
  // instead of doing nothing.
  return disk_call(r, [&] { return disk_.write(r.bx, data.data(), r.cx, done); },
                   [&] { r.ax = done; });
}

Outcome Dos::remove(Registers& r) {
  return disk_call(r, [&] { return disk_.remove(path_at(r.ds, r.dx)); }, [] {});
}

Outcome Dos::seek(Registers& r) {
  if (standard_handle(r.bx)) {
    if (closed_standard_[r.bx]) return fail(r, DosError::InvalidHandle);
    r.ax = r.dx = 0;  // a character device has no position
    return succeed(r);
  }
  // CX is the high half and is widened before the shift; the cast then makes the result signed:
  // CX=FFFFh, DX=FFFEh gives -2.
  const auto offset = int32_t(uint32_t{r.cx} << 16 | r.dx);
  uint32_t position = 0;
  return disk_call(r, [&] { return disk_.seek(r.bx, r.al(), offset, position); }, [&] {
    // The new position returns in DX:AX: 12345h gives DX=1, AX=2345h.
    r.ax = uint16_t(position);
    r.dx = uint16_t(position >> 16);
  });
}

Outcome Dos::attributes(Registers& r) {
  // Other subfunctions, such as setting attributes, throw before the path is read or the disk is
  // asked.
  if (r.al() != kGetAttributes) throw NotImplemented::named("AX=43%02Xh", r.al());
  uint16_t attributes = 0;
  return disk_call(r, [&] { return disk_.get_attributes(path_at(r.ds, r.dx), attributes); },
                   [&] { r.cx = attributes; });
}

// 47h: DS:SI receives the directory without drive and without the leading
// backslash, NUL-ended ("" at the root).
Outcome Dos::current_directory(Registers& r) {
  std::string directory;
  return disk_call(r, [&] { return disk_.current_directory(r.dl(), directory); }, [&] {
    memory_.set_asciz(linear(r.ds, r.si), directory);
    r.ax = kDirectorySuccess;
  });
}

}  // namespace emu
