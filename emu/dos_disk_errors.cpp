// Drive C: error bookkeeping: the extended error of 59h and critical errors
// waiting for the PC's INT 24h.
#include <algorithm>

#include "emu/dos_disk.h"

namespace emu {
namespace {

// Classes, actions and loci as INT 21h 59h reports them.
enum Class : uint8_t { OutOfResource = 1, Temporary = 2, Authorization = 3, Hardware = 5,
                       Application = 7, NotFound = 8, Media = 11, Unknown = 13 };
enum Action : uint8_t { Abort = 4, UserReenter = 3, RetryAfterUser = 7 };
enum Locus : uint8_t { LocusUnknown = 1, BlockDevice = 2, Memory = 5 };

// Holds a row for each DosError except None. The order is free, as describe searches by code.
constexpr ExtendedError kExtendedErrors[] = {
    {DosError::InvalidFunction, Application, Abort, LocusUnknown},
    {DosError::FileNotFound, NotFound, UserReenter, BlockDevice},
    {DosError::PathNotFound, NotFound, UserReenter, BlockDevice},
    {DosError::TooManyOpenFiles, OutOfResource, Abort, LocusUnknown},
    {DosError::AccessDenied, Authorization, UserReenter, BlockDevice},
    {DosError::InvalidHandle, Application, Abort, LocusUnknown},
    {DosError::InsufficientMemory, OutOfResource, Abort, Memory},
    {DosError::InvalidAccess, Application, Abort, LocusUnknown},
    {DosError::InvalidDrive, NotFound, UserReenter, BlockDevice},
    {DosError::NoMoreFiles, NotFound, UserReenter, BlockDevice},
    {DosError::WriteProtect, Media, RetryAfterUser, BlockDevice},
    {DosError::DriveNotReady, Temporary, RetryAfterUser, BlockDevice},
    {DosError::WriteFault, Hardware, RetryAfterUser, BlockDevice},
    {DosError::ReadFault, Hardware, RetryAfterUser, BlockDevice},
    {DosError::GeneralFailure, Unknown, Abort, LocusUnknown},
    {DosError::FailOnInt24, Unknown, Abort, LocusUnknown},
};

// Critical errors carry a device code (DI for INT 24h); DOS's error code is 19 more.
constexpr uint16_t kFirstCritical = 19, kLastCritical = 31;

constexpr uint8_t kFailAllowed = 0x08, kRetryAllowed = 0x10, kIgnoreAllowed = 0x20;

}  // namespace

// Reading the directory area gives 1Ch: area 2 shifted to 04h, plus fail 08h and retry 10h.
// Writing makes it 1Dh.
uint8_t CriticalError::ah() const {
  return static_cast<uint8_t>((writing ? 1 : 0) | static_cast<uint8_t>(area) << 1 | kFailAllowed |
                              kRetryAllowed | (ignore_allowed ? kIgnoreAllowed : 0));
}

ExtendedError DosDisk::describe(DosError code) {
  if (code == DosError::None) return {};
  auto found = std::find_if(std::begin(kExtendedErrors), std::end(kExtendedErrors),
                            [code](const ExtendedError& e) { return e.code == code; });
  if (found != std::end(kExtendedErrors)) return *found;
  // Reached by codes without a name in DosError, which fail_critical can form from other device
  // codes.
  return {code, Unknown, Abort, LocusUnknown};
}

bool DosDisk::is_critical(DosError code) {
  const auto value = static_cast<uint16_t>(code);
  return value >= kFirstCritical && value <= kLastCritical;
}

std::optional<CriticalError> DosDisk::pending_critical() const { return pending_; }

// Drops the pending error first, since the program has now answered it. 83 lies outside the
// critical range, so is_critical is false for it.
void DosDisk::note_failed_on_int24() {
  begin_call();
  last_error_ = DosError::FailOnInt24;
}

// Must run before a call can fail, or a stale critical error would seem to belong to it.
// last_error_ stays, because 59h still reports the last failure after later successes.
void DosDisk::begin_call() {
  pending_.reset();
  pending_transfer_.reset();
}

DosError DosDisk::fail(DosError code) {
  last_error_ = code;
  return code;
}

// The code follows from the device code: 2 gives 21 (DriveNotReady), 0Ah gives 29 (WriteFault) and
// 0Bh gives 30 (ReadFault). The transfer is kept for calls that move file data and is empty
// otherwise.
DosError DosDisk::fail_critical(CriticalError error, std::optional<PendingTransfer> transfer) {
  pending_ = error;
  pending_transfer_ = transfer;
  return fail(static_cast<DosError>(kFirstCritical + error.device_code));
}

// Callers return the result directly when it is not None, before they change the disk. No transfer
// is passed and ignoring is not allowed.
DosError DosDisk::check_ready(CriticalError::Area area, bool writing) {
  if (!not_ready_) return DosError::None;
  return fail_critical({2, writing, area, false});
}

}  // namespace emu
