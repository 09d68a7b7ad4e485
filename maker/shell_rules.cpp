/*
 * Lays out the command tail, checking the length before anything is written.
 */
#include "maker/shell_rules.h"

namespace maker {

bool MakeCommandTail(console::Text command, CommandTail& tail) {
  // At the limit, 4 + 122 characters fill text[0] to text[125] and the carriage return takes
  // text[126], the last element.
  if (command.length > kLongestCommand) return false;
  uint16_t n = 0;
  for (uint16_t i = 0; i < kTailLead.length; ++i) tail.text[n++] = kTailLead[i];
  for (uint16_t i = 0; i < command.length; ++i) tail.text[n++] = command[i];
  tail.count = uint8_t(n);
  tail.text[n] = '\r';
  return true;
}

}  // namespace maker
