/*
 * Assembles the report in a buffer sized for a 64-character path and ten digits; the length must
 * not be negative.
 */
#include "maker/result_line.h"

#include "maker/text_ops.h"

namespace maker {

ResultLine MakeResultLine(console::Text executable_path, int32_t length) {
  ResultLine line;
  line.Append("The Valid file: ");
  line.Append(executable_path);
  line.Append(" is ");
  AppendDecimal(line, uint32_t(length));
  line.Append(" bytes long");
  return line;
}

}  // namespace maker
