// What the start-up learns and the later steps work from: the positions on
// the form and the current drive and directory.
#pragma once

#include <stdint.h>

#include "maker/paths.h"

namespace maker {

struct Session {
  int16_t field_row = 0, field_column = 0;    // where the name field starts
  int16_t anchor_row = 0, anchor_column = 0;  // the cursor right after the form
  DriveName drive_prefix;
  WorkingDirectory working_directory;
};

}  // namespace maker
