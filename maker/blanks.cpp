/*
 * Splits a long run into rows: 240 blanks go out as three 80s.
 */
#include "maker/blanks.h"

#include "console/console.h"

namespace maker {

void PutBlanks(uint16_t count) {
  for (; count > kRowBlanks; count = uint16_t(count - kRowBlanks)) console::PutText(Blanks(kRowBlanks));
  console::PutText(Blanks(count));
}

}  // namespace maker
