// The current drive and directory, as the form shows them and the build
// uses them.
#pragma once

#include "maker/paths.h"

namespace maker {

// The current drive's upper-case letter and ":".
DriveName CurrentDrivePrefix();

// "\" and the current directory of the drive (no trailing "\"; "\" alone
// at the root); empty when DOS cannot tell it.  Critical errors are
// answered quietly meanwhile.
WorkingDirectory ReadWorkingDirectory(DriveName drive_prefix);

}  // namespace maker
