// Whether a file is there, without ever raising an error.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

// What a directory search found out about a path.
struct Search {
  bool found;        // a file of that path is there
  uint16_t failure;  // 0 when DOS gave a plain answer; else its error code,
                     // and whether a file is there is not known
};

// A directory search for the path: read-only, hidden, system and archived
// files count, directories and volume labels do not.  "No such file" and
// "no such folder" are plain answers; a drive that is not ready and every
// other failure leave the answer open.  Critical errors are answered
// quietly meanwhile.  A path longer than DOS takes is not there.
Search LookFor(const char* path);

// True when LookFor found the file; every failure counts as "not there".
inline bool FileExists(const char* path) { return LookFor(path).found; }

}  // namespace maker
