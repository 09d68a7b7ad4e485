/*
 * Places one text by CentreStart, raising a start below 1 to column 1.
 */
#include "maker/centring.h"

#include "console/console.h"

namespace maker {

void PutCentred(int16_t row, console::Text text) {
  const int16_t column = CentreStart(text);
  console::MoveCursor(row, column < 1 ? 1 : column);
  console::PutText(text);
}

}  // namespace maker
