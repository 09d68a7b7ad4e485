// Drive C: opening, creating, deleting and the current directory.
//
// Where DOS versions differ or the answer is not obvious, this drive does:
// - a path on another drive than C: gives PathNotFound (3) for every path call;
// - a bad last name (refused characters, wildcards, empty) gives FileNotFound
//   (2) to open, delete and get-attributes, PathNotFound (3) to create;
// - a bad or missing directory step gives PathNotFound (3); "..\" and "."
//   are resolved as text first, as DOS 3+ does;
// - open and create take a handle before they look at the path, so a full
//   handle table gives TooManyOpenFiles (4) whatever the path;
// - create over a read-only file or a folder, and delete of a read-only file
//   or a folder, give AccessDenied (5); hidden and system files may be
//   replaced and deleted;
// - create gives the file the attributes asked plus Archive and a handle
//   open for reading and writing, even when the new file is read-only.
#include "emu/dos_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "emu/dos_disk_directory.h"

namespace emu {
namespace fs = std::filesystem;
namespace {

enum class Access : uint8_t { Read = 0, Write = 1, ReadWrite = 2 };

constexpr size_t kLongestDirectory = 63;  // what 47h can hand back
// The mask is 27h. Volume and Directory stay out of it, because attributes_for works out the
// directory bit from the host entry.
constexpr uint8_t kStoredAttributes = attr::ReadOnly | attr::Hidden | attr::System | attr::Archive;

// Expects an access of 0 to 2: open refuses higher values first and create passes ReadWrite, so
// the default branch stands for 2.
int host_flags(uint8_t access) {
  switch (static_cast<Access>(access)) {
    case Access::Read: return O_RDONLY;
    case Access::Write: return O_WRONLY;
    default: return O_RDWR;
  }
}

}  // namespace

// Closes the descriptor held so far, then takes the other one and leaves -1 behind, so that the
// source's destructor closes nothing. Without the self check, an object assigned to itself would
// close its own file.
DosDisk::HostFile& DosDisk::HostFile::operator=(HostFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

DosDisk::HostFile::~HostFile() {
  if (fd_ >= 0) ::close(fd_);
}

DosDisk::DosDisk(fs::path root) : root_(std::move(root)) {
  if (!fs::is_directory(root_)) {
    throw std::invalid_argument("sandbox folder does not exist: " + root_.string());
  }
}

// Splits the path, walks the folders on the host and looks up the last name. A missing last entry
// is no error here: where.entry stays empty and the caller decides. FileNotFound means a refused
// last name, which create turns into PathNotFound. Being const, it records nothing for 59h, so
// callers pass its code through fail().
DosError DosDisk::resolve(std::string_view path, Resolved& out) const {
  auto parsed = parse_dos_path(path, cwd_);
  if (!parsed) return DosError::PathNotFound;
  out.directory = std::move(parsed->directory);
  const bool names_folder = parsed->last == "." || parsed->last == "..";
  // A final ".." drops one more step: A\B becomes A. At the root there is nothing to drop.
  if (parsed->last == "..") {
    if (out.directory.empty()) return DosError::PathNotFound;
    out.directory.pop_back();
  }
  auto folder = host_directory(root_, out.directory);
  if (!folder) return DosError::PathNotFound;
  out.host_directory = *folder;
  if (names_folder) {
    // The name stays empty and the entry is marked as a folder. Open, create and remove refuse it
    // as a folder, while get_attributes tells it by the empty name.
    out.entry = HostEntry{"", {}, *folder, true};
    out.canonical = join_dos(out.directory);
    return DosError::None;
  }
  auto name = short_name(parsed->last);
  if (!name) return DosError::FileNotFound;
  out.name = *name;
  out.entry = find_entry(*folder, out.name);
  out.canonical = child_path(join_dos(out.directory), out.name);
  return DosError::None;
}

DosError DosDisk::open(std::string_view path, uint8_t access_mode, uint16_t& handle) {
  begin_call();
  // The low three bits hold the access and the higher bits are ignored: 42h opens as 2, read and
  // write, while 43h gives 3 and is refused.
  const uint8_t access = access_mode & 7;
  if (access > static_cast<uint8_t>(Access::ReadWrite)) return fail(DosError::InvalidAccess);
  if (!free_handle()) return fail(DosError::TooManyOpenFiles);
  // check_ready has already recorded the critical error, so its code is returned as it is.
  if (auto error = check_ready(CriticalError::Area::Directory, false); error != DosError::None) return error;
  Resolved where;
  if (auto error = resolve(path, where); error != DosError::None) return fail(error);
  if (!where.exists()) return fail(DosError::FileNotFound);
  if (where.is_directory()) return fail(DosError::AccessDenied);
  // The read-only bit lives in attributes_, not in the host's permissions, so it has to be tested
  // here. Reading remains allowed.
  if (access != 0 && (attributes_for(where.canonical) & attr::ReadOnly)) {
    return fail(DosError::AccessDenied);
  }
  return open_resolved(where, access, false, handle);
}

DosError DosDisk::create(std::string_view path, uint16_t attributes, uint16_t& handle) {
  begin_call();
  if (attributes & (attr::Volume | attr::Directory)) return fail(DosError::AccessDenied);
  if (!free_handle()) return fail(DosError::TooManyOpenFiles);
  if (auto error = check_ready(CriticalError::Area::Directory, true); error != DosError::None) return error;
  Resolved where;
  if (auto error = resolve(path, where); error != DosError::None) {
    return fail(error == DosError::FileNotFound ? DosError::PathNotFound : error);
  }
  if (where.name.empty() || where.is_directory()) return fail(DosError::AccessDenied);
  if (where.exists() && (attributes_for(where.canonical) & attr::ReadOnly)) {
    return fail(DosError::AccessDenied);
  }
  // A new file takes its 8.3 name on the host. An existing one keeps the host path found by
  // resolve, so it is truncated in place whatever its host spelling.
  if (!where.exists()) {
    where.entry = HostEntry{where.name, {}, where.host_directory / where.name, false};
  }
  const DosError error = open_resolved(where, static_cast<uint8_t>(Access::ReadWrite), true, handle);
  if (error == DosError::None) {
    // Stored after the open succeeded, so a failed create leaves the old attributes alone. Asking
    // for 03h stores 23h.
    attributes_[where.canonical] = static_cast<uint8_t>((attributes & kStoredAttributes) | attr::Archive);
  }
  return error;
}

// The caller must have checked that a handle is free, since free_handle() is dereferenced
// unchecked. The slot and the handle are set after the host open succeeds, so a failure uses up no
// handle.
DosError DosDisk::open_resolved(const Resolved& where, uint8_t access, bool truncate, uint16_t& handle) {
  const int flags = host_flags(access) | (truncate ? O_CREAT | O_TRUNC : 0);
  HostFile host(::open(where.entry->host.c_str(), flags, 0644));
  if (host.fd() < 0) return fail(DosError::AccessDenied);
  handle = *free_handle();
  files_[handle] = OpenFile{std::move(host), where.canonical, access, 0};
  return DosError::None;
}

// Gives the lowest free slot from 5 to 19, so at most 15 files are open at once. With 5 and 7 in
// use the answer is 6.
std::optional<uint16_t> DosDisk::free_handle() const {
  for (uint16_t handle = kFirstHandle; handle < kHandleCount; ++handle) {
    if (!files_[handle]) return handle;
  }
  return std::nullopt;
}

DosError DosDisk::close(uint16_t handle) {
  begin_call();
  if (!file(handle)) return fail(DosError::InvalidHandle);
  // Emptying the slot destroys its HostFile, which closes the descriptor.
  files_[handle].reset();
  return DosError::None;
}

// Leaves the pending critical error and the last error code as they are, unlike close.
void DosDisk::close_all() {
  for (auto& slot : files_) slot.reset();
}

// The range is tested before indexing because a program can pass any 16-bit handle. The pointer
// refers into files_ and must not be used after the handle is closed.
DosDisk::OpenFile* DosDisk::file(uint16_t handle) {
  if (handle >= files_.size() || !files_[handle]) return nullptr;
  return &*files_[handle];
}

DosError DosDisk::remove(std::string_view path) {
  begin_call();
  if (auto error = check_ready(CriticalError::Area::Directory, true); error != DosError::None) return error;
  Resolved where;
  if (auto error = resolve(path, where); error != DosError::None) return fail(error);
  if (!where.exists()) return fail(DosError::FileNotFound);
  if (where.is_directory() || (attributes_for(where.canonical) & attr::ReadOnly)) {
    return fail(DosError::AccessDenied);
  }
  std::error_code error;
  // The error_code form reports a host failure without throwing, so it can become a DOS code.
  if (!fs::remove(where.entry->host, error)) return fail(DosError::AccessDenied);
  // Otherwise a file that later appears on the host under this name would inherit the deleted
  // file's attributes.
  attributes_.erase(where.canonical);
  return DosError::None;
}

DosError DosDisk::get_attributes(std::string_view path, uint16_t& attributes) {
  begin_call();
  if (auto error = check_ready(CriticalError::Area::Directory, false); error != DosError::None) return error;
  Resolved where;
  if (auto error = resolve(path, where); error != DosError::None) return fail(error);
  if (!where.exists() || where.name.empty()) return fail(DosError::FileNotFound);
  attributes = attributes_for(where.canonical, where.is_directory());
  return DosError::None;
}

std::string DosDisk::current_directory() const { return join_dos(cwd_); }

DosError DosDisk::current_directory(uint8_t drive, std::string& directory) const {
  // 47h counts drives from 1 with 0 as the default, while kDriveNumber counts from 0, hence the +
  // 1 that makes C: 3.
  if (drive != 0 && drive != kDriveNumber + 1) return DosError::InvalidDrive;
  directory = current_directory();
  return DosError::None;
}

DosError DosDisk::change_directory(std::string_view path) {
  begin_call();
  if (path.empty()) return fail(DosError::PathNotFound);
  if (auto error = check_ready(CriticalError::Area::Directory, false); error != DosError::None) return error;
  auto directory = parse_dos_directory(path, cwd_);
  // The length is that of the joined path without drive or leading backslash: seven 8-letter names
  // take 62 characters and fit, eight take 71 and do not. cwd_ changes after all three tests pass.
  if (!directory || !host_directory(root_, *directory) || join_dos(*directory).size() > kLongestDirectory) {
    return fail(DosError::PathNotFound);
  }
  cwd_ = std::move(*directory);
  return DosError::None;
}

// Works on the text without looking at the host. With cwd_ at GAMES, NAMEISLONG.TEXT gives
// C:\GAMES\NAMEISLO.TEX.
std::optional<std::string> DosDisk::full_path(std::string_view path) const {
  auto parsed = parse_dos_path(path, cwd_);
  if (!parsed) return std::nullopt;
  auto name = short_name(parsed->last);
  if (!name) return std::nullopt;
  parsed->directory.push_back(*name);
  return "C:\\" + join_dos(parsed->directory);
}

// Skips begin_call, check_ready and fail, so the PC can use it without disturbing the error state,
// even while the drive is not ready.
std::optional<fs::path> DosDisk::host_path(std::string_view path) const {
  Resolved where;
  if (resolve(path, where) != DosError::None || !where.exists()) return std::nullopt;
  return where.entry->host;
}

// A file without a stored value counts as Archive (20h), a folder as 0. For a folder Archive is
// removed and Directory added, so a stored 22h reads as 12h.
uint8_t DosDisk::attributes_for(const std::string& canonical, bool directory) const {
  auto found = attributes_.find(canonical);
  const uint8_t stored = found != attributes_.end() ? found->second : directory ? 0 : attr::Archive;
  return directory ? (stored & ~attr::Archive) | attr::Directory : stored;
}

// Builds the same key that resolve makes from a DOS path, so "sub/data.txt" meets SUB\DATA.TXT.
// Empty parts, as in "a//b", are skipped, and a part that short_name refuses is kept unchanged.
// The file need not exist.
std::string DosDisk::canonical_from_host(std::string_view host_relative) const {
  std::vector<std::string> components;
  size_t start = 0;
  while (start <= host_relative.size()) {
    const size_t slash = std::min(host_relative.find('/', start), host_relative.size());
    const std::string_view part = host_relative.substr(start, slash - start);
    if (!part.empty()) {
      auto name = short_name(part);
      components.push_back(name ? *name : std::string(part));
    }
    start = slash + 1;
  }
  return join_dos(components);
}

void DosDisk::set_attributes(std::string_view host_relative, uint8_t attributes) {
  // Bits outside the mask are dropped: 31h is stored as 21h.
  attributes_[canonical_from_host(host_relative)] = attributes & kStoredAttributes;
}

uint8_t DosDisk::attributes_of(std::string_view host_relative) const {
  return attributes_for(canonical_from_host(host_relative));
}

void DosDisk::fail_reads_at(std::string_view host_relative, uint32_t offset) {
  // There is one bad offset per file, so a second call replaces the first.
  bad_bytes_[canonical_from_host(host_relative)] = offset;
}

void DosDisk::disk_full_after(uint64_t bytes) { space_left_ = bytes; }

void DosDisk::set_not_ready(bool not_ready) { not_ready_ = not_ready; }

}  // namespace emu
