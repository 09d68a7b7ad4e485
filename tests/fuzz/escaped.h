// Bytes made readable in a test's message: printable ASCII stays, every
// other byte (and the backslash) becomes \xNN.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

std::string Escaped(std::string_view bytes);
// The same in double quotes.
std::string Quoted(std::string_view bytes);

}  // namespace fuzz
