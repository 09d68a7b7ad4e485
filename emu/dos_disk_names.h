// DOS names and paths as pure text: 8.3 short names, FCB-style patterns and
// the textual resolution of a path against the current directory.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

// A name as a directory entry holds it: 8 bytes of name, 3 of extension,
// padded with blanks. In a pattern '?' stands for any byte.
using FcbName = std::array<char, 11>;

char dos_upper(char c);

// One path component in FCB form, upper case, cut to 8.3 as DOS does
// ("NAMEISLONG.TEXT" -> "NAMEISLO   TEX"). "." and ".." are kept as the
// entries of that name. nullopt for characters DOS refuses in names, an empty
// name part, a second dot, or wildcards when they are not allowed; '*' fills
// the rest of its field with '?'.
std::optional<FcbName> to_fcb(std::string_view component, bool allow_wildcards);

// "NAME.EXT", or "NAME" when the extension is blank.
std::string from_fcb(const FcbName& fcb);

// The 8.3 form of a component that names one entry (no wildcards).
std::optional<std::string> short_name(std::string_view component);

// The DOS name under which a host file appears: its upper-case form when that
// is already a valid 8.3 name; other host names are invisible to DOS.
std::optional<std::string> dos_name_of_host(std::string_view host_name);

bool matches(const FcbName& pattern, const FcbName& name);

// A path split into the directory it lies in (DOS names, outermost first)
// and its last component as written (possibly empty, ".", ".." or a pattern).
struct ParsedPath {
  std::vector<std::string> directory;
  std::string last;
};

// Resolves drive, root, ".", ".." and 8.3 cutting of the directory part as
// text (DOS 3+ canonicalises before it looks at the disk). nullopt when DOS
// reports "path not found": another drive than C:, a bad directory component,
// an empty one, or ".." above the root.
std::optional<ParsedPath> parse_dos_path(std::string_view path,
                                         const std::vector<std::string>& current);

// Applies the last component too, treating it as one more directory step
// (an empty last component is the directory itself).
std::optional<std::vector<std::string>> parse_dos_directory(
    std::string_view path, const std::vector<std::string>& current);

// "DIR\SUB\NAME" from components; "" for none.
std::string join_dos(const std::vector<std::string>& components);

// An entry of a directory given as joined components ("" is the root).
std::string child_path(std::string_view directory, std::string_view name);

}  // namespace emu
