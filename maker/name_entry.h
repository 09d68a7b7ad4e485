// Reading the text file's name and extension in their fields.
#pragma once

#include <stdint.h>

#include "maker/entry_rules.h"

namespace maker {

// Asks for the name at the field position and then for the extension three
// rows below and one column to the right, each until an entry is accepted;
// a rejected entry sounds the alarm and is blanked out.  Expects the
// colours 7 on 0 and leaves the cursor visible.
void ReadNameAndExtension(int16_t field_row, int16_t field_column, BaseName& base_name, Extension& extension);

}  // namespace maker
