// The maker's rules for names, stated a second time, independently of the
// maker's code, so that generated names can hold the two against each other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// Characters that some command interpreter acts on inside the copy command:
// "%", "^" and "&" must be refused; "(", ")", "`", "!" and "@" are refused
// as well (grouping, 4DOS quoting, delayed expansion, 4DOS list files).
constexpr std::string_view kCommandCharacters = "%^&()`!@";
// Characters DOS refuses in a file name, besides the codes 0 to 32.
constexpr std::string_view kDosRefused = "\"/[]*?|<>+=;,";

// The file-name test a joined base name and extension must pass, as the
// rules read: at most one drive ("X:" with X a letter) in front, then path
// components separated by single "\" (the first may be empty: a path from
// the root); no component empty otherwise, none starting with "." and none
// holding two; 1 to 64 characters, none of code 32 or less, none of the
// refused characters.
bool IsFileNameAllowed(std::string_view name);

// The two entry fields: what they accept and what becomes of an accepted
// entry (trailing blanks and NULs dropped, a-z upper-cased, a "." put in
// front of a non-empty extension without one).
std::optional<std::string> BaseNameOf(std::string_view name_entry);
std::optional<std::string> ExtensionOf(std::string_view extension_entry);

}  // namespace fuzz
