/*
 * Judges the two form entries by length and dots, then turns accepted ones into upper-case buffers
 * of fixed size.
 */
#include "maker/entry_rules.h"

#include "maker/text_ops.h"

namespace maker {

bool AcceptName(console::Text entry) {
  return entry.length >= 1 && entry.length <= kNameCells && !Contains(entry, '.');
}

bool AcceptExtension(console::Text entry) { return entry.length <= kExtensionCells; }

BaseName NormaliseName(console::Text accepted) {
  BaseName name;
  AppendUpperCase(name, TrimTrailingBlanks(LeftPart(accepted, kNameCells)));
  return name;
}

Extension NormaliseExtension(console::Text accepted) {
  // The "." goes in front before the blanks go, so three blanks become ".".
  Extension extension;
  if (accepted.length && !Contains(accepted, '.')) extension.Append('.');
  // An added dot takes one of the four places: "TXT" becomes ".TXT", while "A.B" gets no second
  // dot.
  AppendUpperCase(extension, TrimTrailingBlanks(LeftPart(accepted, uint16_t(kExtensionCells + 1 - extension.length))));
  return extension;
}

}  // namespace maker
