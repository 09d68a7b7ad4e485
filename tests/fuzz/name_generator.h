// Generated names for the maker: strings of any bytes, weighted towards the
// characters the rules speak of (".", "\", ":", blanks, the refused and the
// command characters, bytes from 80h up), and path-like names built from a
// drive, components and extensions, then bent by a character or two.
#pragma once

#include <string>

#include "tests/fuzz/fuzz_settings.h"

namespace fuzz {

// A joined name as IsValidFileName sees it: 0 to 70 characters.
std::string MakeFileName(Random& random);

// What a user types into the two entry fields of the form: a name entry
// of 1 to 8 characters without "." and an extension entry of 0 to 3
// characters, every character one that can be typed (codes 32 to 255).
struct TypedName {
  std::string name, extension;
};
TypedName MakeTypedName(Random& random);

}  // namespace fuzz
