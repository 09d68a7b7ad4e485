// What the two entry fields accept and how an accepted entry becomes the
// base name and the extension.  Plain C++, shared with the host tests.
#pragma once

#include <stdint.h>

#include "console/text.h"

namespace maker {

constexpr uint16_t kNameCells = 8;       // the name field's width
constexpr uint16_t kExtensionCells = 3;  // the extension field's width, after its "."

using BaseName = console::TextBuffer<kNameCells>;
using Extension = console::TextBuffer<kExtensionCells + 1>;  // with its "."

// 1 to 8 characters without a ".".
bool AcceptName(console::Text entry);
// 0 to 3 characters, anything in them.
bool AcceptExtension(console::Text entry);

// The accepted name without trailing blanks, upper-cased.
BaseName NormaliseName(console::Text accepted);
// Empty, or the accepted extension with a "." in front when it holds none,
// without trailing blanks, upper-cased.
Extension NormaliseExtension(console::Text accepted);

}  // namespace maker
