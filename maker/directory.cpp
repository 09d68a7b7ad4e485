/*
 * Asks DOS by interrupt for the current drive, whose letter then selects the directory to read.
 */
#include "maker/directory.h"

#include "dos/intcall.h"
#include "maker/quiet_critical_errors.h"

namespace maker {

DriveName CurrentDrivePrefix() {
  dos::Registers r = dos::Call(0x1900);
  dos::IntCall(dos::Interrupt::Dos, r);
  DriveName prefix;
  // DOS counts drives from 0 here, so 2 gives "C".
  prefix.Append(char('A' + r.al()));
  prefix.Append(':');
  return prefix;
}

WorkingDirectory ReadWorkingDirectory(DriveName drive_prefix) {
  char answer[64] = {};  // DOS writes at most 63 characters and a NUL
  dos::Registers r = dos::Call(0x4700);
  // This call counts from 1, as 0 would mean the current drive.
  r.dx = uint8_t(drive_prefix.data[0] - 'A' + 1);  // 1 = A:
  r.si = uint16_t(reinterpret_cast<uintptr_t>(answer));
  {
    const QuietCriticalErrors quiet;
    dos::IntCall(dos::Interrupt::Dos, r);
  }
  WorkingDirectory directory;
  if (r.carry()) return directory;
  // DOS reports the path without its leading "\".
  directory.Append('\\');
  for (uint16_t i = 0; i < sizeof answer && answer[i]; ++i) directory.Append(answer[i]);
  return directory;
}

}  // namespace maker
