// Whether a file is there, without ever raising an error.
#pragma once

#include "console/text.h"

namespace maker {

// True when a directory search finds a file of that path: read-only,
// hidden, system and archived files count, directories and volume labels
// do not.  A missing path, a drive that is not ready, a path longer than 64
// characters and every other failure give false; critical errors are
// answered quietly meanwhile.
bool FileExists(const char* path);

}  // namespace maker
