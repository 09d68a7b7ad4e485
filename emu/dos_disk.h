// Drive C: of the emulated PC: a host folder seen through DOS file semantics.
//
// The host files are the truth for contents; DOS attributes live in memory,
// keyed by the canonical DOS path. Every call answers with the DOS error code
// that DOS 3.3 to 6.22 gives for the same request.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace emu {

enum class DosError : uint16_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InsufficientMemory = 8,
  InvalidAccess = 12,
  InvalidDrive = 15,
  NoMoreFiles = 18,
  WriteProtect = 19,
  DriveNotReady = 21,
  WriteFault = 29,
  ReadFault = 30,
  GeneralFailure = 31,
  FailOnInt24 = 83,
};

namespace attr {
constexpr uint8_t ReadOnly = 0x01, Hidden = 0x02, System = 0x04, Volume = 0x08,
                  Directory = 0x10, Archive = 0x20;
}

// What INT 21h 59h reports for an error: AX = code, BH = class, BL = action, CH = locus.
struct ExtendedError {
  DosError code = DosError::None;
  uint8_t error_class = 0, action = 0, locus = 0;
};

// One directory entry as find first / find next deliver it.
struct FindResult {
  uint8_t attributes = 0;
  uint16_t time = 0, date = 0;  // DOS packed time and date of the last change
  uint32_t size = 0;
  std::string name;             // "NAME.EXT" upper case, "NAME" without extension
};

// Where a directory search stands. Copyable; the PC keeps one per DTA.
struct FindState {
  std::string directory;                  // canonical DOS directory searched, "" = root
  std::array<char, 11> pattern{};         // FCB-style name pattern, '?' matches any byte
  uint16_t search_attributes = 0;
  uint32_t next_entry = 0;                // index of the next entry to test
  bool active = false;                    // false until a find first succeeded
};

// A critical error (the kind DOS hands to INT 24h), described as INT 24h needs it.
struct CriticalError {
  enum class Area : uint8_t { DosArea = 0, Fat = 1, Directory = 2, Data = 3 };
  uint8_t device_code = 0;  // DI: 2 drive not ready, 0Ah write fault, 0Bh read fault
  bool writing = false;
  Area area = Area::Data;
  bool ignore_allowed = false;  // only transfers in the data area may be ignored
  // AH for INT 24h: bit 7 clear (disk), bits 1-2 area, bit 0 writing,
  // bit 3 fail allowed, bit 4 retry allowed, bit 5 ignore allowed.
  uint8_t ah() const;
};

// ---------------------------------------------------------------------------
// Critical errors and INT 24h: what the PC does.
//
// A DosDisk call that meets a critical condition (drive not ready, the injected
// read fault) changes nothing and returns a code for which is_critical() is
// true; pending_critical() then describes it until the next call. The PC calls
// the program's INT 24h handler with AH = pending_critical().ah(), AL = 2
// (drive C:), DI = device_code, BP:SI = a device header, and acts on AL:
//   1 retry   call the same DosDisk function again with the same arguments
//             (INT 24h again while the condition lasts);
//   3 fail    the INT 21h call fails with CF set, AX = 83; call
//             note_failed_on_int24() so that 59h reports 83;
//   0 ignore  when pending_critical().ignore_allowed (a read or write of file
//             data) call ignore_critical(done): DOS pretends the transfer
//             happened: the file position moves on by the count asked (a
//             read stops at the end of the file), nothing reaches the buffer
//             or the file, AX = done. Where ignore is not
//             allowed (opening, creating, deleting, searching: the directory
//             area) DOS 3.3+ turns Ignore into Fail: treat it as 3;
//   2 abort   the program ends as by 4Ch with termination type 2 (critical
//             error); its files are closed (close_all()).
// ---------------------------------------------------------------------------

class DosDisk {
 public:
  static constexpr uint16_t kFirstHandle = 5;   // 0-4 are the standard devices
  static constexpr uint16_t kHandleCount = 20;  // entries of a program's handle table
  static constexpr uint8_t kDriveNumber = 2;    // C: as INT 24h AL and 0-based drive
  static constexpr uint64_t kFreeSpace = 64ull << 20;  // room on a fresh drive

  explicit DosDisk(std::filesystem::path root);  // root stands for C:\ ; it must exist

  // Paths are DOS paths as a program passes them: "C:\A\B.TXT", "\A\B.TXT",
  // "B.TXT", "SUB\B.TXT", "..\B.TXT", "C:B.TXT"; any case; each component is
  // cut to 8.3 as DOS does (NAMEISLONG.TEXT is NAMEISLO.TEX). Only drive C
  // exists: a path on another drive gives PathNotFound.
  DosError open(std::string_view path, uint8_t access_mode, uint16_t& handle);   // 3Dh
  DosError create(std::string_view path, uint16_t attributes, uint16_t& handle); // 3Ch
  DosError close(uint16_t handle);                                                // 3Eh
  DosError read(uint16_t handle, uint8_t* buffer, uint16_t count, uint16_t& done);        // 3Fh
  DosError write(uint16_t handle, const uint8_t* buffer, uint16_t count, uint16_t& done); // 40h
  DosError seek(uint16_t handle, uint8_t method, int32_t offset, uint32_t& position);     // 42h
  DosError remove(std::string_view path);                                         // 41h
  DosError get_attributes(std::string_view path, uint16_t& attributes);           // 4300h
  DosError find_first(std::string_view pattern, uint16_t search_attributes, FindState& state,
                      FindResult& found);                                         // 4Eh
  DosError find_next(FindState& state, FindResult& found);                        // 4Fh
  std::string current_directory() const;  // "" at the root, else "DIR\SUB" (no leading '\')
  // 47h: drive 0 = default, 3 = C:; any other drive gives InvalidDrive.
  DosError current_directory(uint8_t drive, std::string& directory) const;
  DosError change_directory(std::string_view path);                               // 3Bh
  void close_all();  // a program ends: every file it opened is closed

  // Path helpers for the PC (loading programs, COMSPEC, the program path).
  // "C:\DIR\PROG.EXE" for a well-formed path on C:, whether it exists or not.
  std::optional<std::string> full_path(std::string_view path) const;
  // The host file or folder that a DOS path names, when it exists.
  std::optional<std::filesystem::path> host_path(std::string_view path) const;
  const std::filesystem::path& root() const { return root_; }

  // Errors: 59h reports the last failing call's code (set by failing calls only).
  DosError last_error() const { return last_error_; }
  ExtendedError extended_error() const { return describe(last_error_); }
  static ExtendedError describe(DosError code);
  static bool is_critical(DosError code);
  bool critical_error_pending() const { return pending_.has_value(); }
  std::optional<CriticalError> pending_critical() const;
  void note_failed_on_int24();
  DosError ignore_critical(uint16_t& done);

  // Host side, for tests: paths relative to the root, '/' separated, any case.
  void set_attributes(std::string_view host_relative, uint8_t attributes);
  uint8_t attributes_of(std::string_view host_relative) const;

  // Faults to inject.
  // The byte at this offset of the file cannot be read: a read that would
  // deliver it delivers only the bytes before it (done < count, no error); a
  // read starting at it fails with the critical error ReadFault. Bytes after it
  // read normally.
  void fail_reads_at(std::string_view host_relative, uint32_t offset);
  // Only this many more bytes may be added to files (in total, from now on;
  // deleting does not give room back; a fresh drive has kFreeSpace). A write that would add more writes what
  // fits and reports done < count without an error, as DOS does on a full disk.
  void disk_full_after(uint64_t bytes);
  // While not ready, every call that reaches the disk fails with the critical
  // error DriveNotReady; seek, close and the current directory still work.
  void set_not_ready(bool not_ready);

  // Counters, for benchmarks.
  uint64_t bytes_read() const { return bytes_read_; }
  uint64_t bytes_written() const { return bytes_written_; }

 private:
  // A host file descriptor that closes itself.
  class HostFile {
   public:
    explicit HostFile(int fd = -1) : fd_(fd) {}
    HostFile(HostFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    HostFile& operator=(HostFile&& other) noexcept;
    ~HostFile();
    int fd() const { return fd_; }

   private:
    int fd_;
  };
  struct OpenFile {
    HostFile host;
    std::string canonical;  // "DIR\NAME.EXT", the key of attributes and faults
    uint8_t access = 0;     // 0 read, 1 write, 2 both
    uint32_t position = 0;
  };
  struct PendingTransfer {
    uint16_t handle = 0, count = 0;
  };
  struct Resolved;  // dos_disk_paths.cpp

  void begin_call();  // forgets the critical error of the previous call
  DosError fail(DosError code);
  DosError fail_critical(CriticalError error, std::optional<PendingTransfer> transfer = {});
  DosError check_ready(CriticalError::Area area, bool writing);
  DosError resolve(std::string_view path, Resolved& out) const;
  DosError open_resolved(const Resolved& where, uint8_t access, bool truncate, uint16_t& handle);
  OpenFile* file(uint16_t handle);
  std::optional<uint16_t> free_handle() const;
  uint64_t file_size(const OpenFile& open) const;
  uint8_t attributes_for(const std::string& canonical, bool directory = false) const;
  std::string canonical_from_host(std::string_view host_relative) const;

  std::filesystem::path root_;
  std::vector<std::string> cwd_;               // DOS names, outermost first
  std::map<std::string, uint8_t> attributes_;  // canonical path -> attributes
  std::map<std::string, uint32_t> bad_bytes_;  // canonical path -> unreadable offset
  std::array<std::optional<OpenFile>, kHandleCount> files_;
  std::optional<CriticalError> pending_;
  std::optional<PendingTransfer> pending_transfer_;
  DosError last_error_ = DosError::None;
  bool not_ready_ = false;
  uint64_t space_left_ = kFreeSpace;
  uint64_t bytes_read_ = 0, bytes_written_ = 0;
};

}  // namespace emu
