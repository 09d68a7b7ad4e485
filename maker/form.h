// The entry form, the maker's one screen.
#pragma once

#include <stdint.h>

namespace maker {

// Clears the screen to bright white on blue and draws the form on rows
// 2-16 from its table of pieces (maker/form_table.h).  Stores the position
// right behind the name label, where the name field starts.  Leaves the
// colours at 15 on 1 and the cursor at row 17, column 1; the cursor's
// visibility is not touched.
void DrawEntryForm(int16_t& field_row, int16_t& field_column);

}  // namespace maker
