// Drive C: reading, writing and moving the file position of open files.
//
// Seek works as in DOS: the new position is the base (start, current
// position or end) plus the signed offset, kept modulo 2^32, so a seek before
// the start is no error and leaves a huge position; reading there gives 0
// bytes, writing there finds no room.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "emu/dos_disk.h"

namespace emu {
namespace {

enum class SeekFrom : uint8_t { Start = 0, Current = 1, End = 2 };

}  // namespace

uint64_t DosDisk::file_size(const OpenFile& open) const {
  struct stat status {};
  return ::fstat(open.host.fd(), &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
}

DosError DosDisk::read(uint16_t handle, uint8_t* buffer, uint16_t count, uint16_t& done) {
  begin_call();
  done = 0;
  OpenFile* open = file(handle);
  if (!open) return fail(DosError::InvalidHandle);
  if (open->access == 1) return fail(DosError::AccessDenied);
  const PendingTransfer transfer{handle, count};
  if (not_ready_) return fail_critical({2, false, CriticalError::Area::Data, true}, transfer);

  uint32_t wanted = count;
  if (auto bad = bad_bytes_.find(open->canonical); bad != bad_bytes_.end()) {
    const uint32_t offset = bad->second;
    if (open->position == offset && offset < file_size(*open)) {
      return fail_critical({0x0B, false, CriticalError::Area::Data, true}, transfer);
    }
    if (open->position < offset && offset - open->position < wanted) wanted = offset - open->position;
  }
  const ssize_t got = ::pread(open->host.fd(), buffer, wanted, open->position);
  if (got < 0) return fail(DosError::ReadFault);
  done = static_cast<uint16_t>(got);
  open->position += done;
  bytes_read_ += done;
  return DosError::None;
}

DosError DosDisk::write(uint16_t handle, const uint8_t* buffer, uint16_t count, uint16_t& done) {
  begin_call();
  done = 0;
  OpenFile* open = file(handle);
  if (!open) return fail(DosError::InvalidHandle);
  if (open->access == 0) return fail(DosError::AccessDenied);
  if (not_ready_) return fail_critical({2, true, CriticalError::Area::Data, true}, PendingTransfer{handle, count});

  const uint64_t size = file_size(*open);
  const uint64_t room = size + space_left_ < size ? UINT64_MAX : size + space_left_;  // largest size that fits
  const uint64_t end = std::min<uint64_t>(uint64_t{open->position} + count, room);
  if (end < open->position) return DosError::None;  // no room even to reach the position
  attributes_[open->canonical] = attributes_for(open->canonical) | attr::Archive;
  if (count == 0) {  // a write of nothing sets the file's end at the position
    if (::ftruncate(open->host.fd(), open->position) != 0) return fail(DosError::WriteFault);
    space_left_ -= std::max<uint64_t>(open->position, size) - size;
    return DosError::None;
  }
  const ssize_t put = ::pwrite(open->host.fd(), buffer, end - open->position, open->position);
  if (put < 0) return fail(DosError::WriteFault);
  done = static_cast<uint16_t>(put);
  open->position += done;
  space_left_ -= std::max<uint64_t>(open->position, size) - size;
  bytes_written_ += done;
  return DosError::None;
}

DosError DosDisk::seek(uint16_t handle, uint8_t method, int32_t offset, uint32_t& position) {
  begin_call();
  OpenFile* open = file(handle);
  if (!open) return fail(DosError::InvalidHandle);
  uint32_t base = 0;
  switch (static_cast<SeekFrom>(method)) {
    case SeekFrom::Start: base = 0; break;
    case SeekFrom::Current: base = open->position; break;
    case SeekFrom::End: base = static_cast<uint32_t>(file_size(*open)); break;
    default: return fail(DosError::InvalidFunction);
  }
  open->position = base + static_cast<uint32_t>(offset);
  position = open->position;
  return DosError::None;
}

DosError DosDisk::ignore_critical(uint16_t& done) {
  done = 0;
  if (!pending_ || !pending_->ignore_allowed || !pending_transfer_) return last_error_;
  const PendingTransfer transfer = *pending_transfer_;
  const bool writing = pending_->writing;
  begin_call();
  OpenFile* open = file(transfer.handle);
  if (!open) return fail(DosError::InvalidHandle);
  const uint64_t size = file_size(*open);
  done = writing ? transfer.count
                 : static_cast<uint16_t>(std::min<uint64_t>(transfer.count,
                                                            size > open->position ? size - open->position : 0));
  open->position += done;
  return DosError::None;
}

}  // namespace emu
