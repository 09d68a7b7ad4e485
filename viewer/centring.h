// Where a centred text starts.  Plain C++, tested on the host.
#pragma once

#include <stdint.h>

namespace viewer {

// The column (counted from 1) that centres a text of `length` characters on
// an 80-column row: a 57-character line runs from column 13 to 69.
constexpr int16_t CentreColumn(uint16_t length) { return int16_t(41 - length / 2); }

}  // namespace viewer
