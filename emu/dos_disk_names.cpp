/*
 * Checks and converts DOS names and paths as text, without disk access or shared state. to_fcb
 * holds the rules for one component and turns it into blank-padded upper-case fields; from_fcb
 * makes text of them again, and short_name chains the two. parse_dos_path works from left to
 * right, with a vector of names as the stack that enter pushes to and pops from, and hands on the
 * last component unchecked. A refusal comes back as false or nullopt.
 */
#include "emu/dos_disk_names.h"

#include <algorithm>

namespace emu {
namespace {

// The blank is refused too, so blanks in a field that to_fcb fills are padding and from_fcb may
// trim them.
constexpr std::string_view kRefusedInNames = "\"+,/:;<=>[\\]| ";
constexpr size_t kNameLength = 8, kExtensionLength = 3;

bool is_separator(char c) { return c == '\\' || c == '/'; }

bool is_wildcard(char c) { return c == '*' || c == '?'; }

bool refused(char c) {
  // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused as
  // control characters.
  return static_cast<unsigned char>(c) < 0x20 || kRefusedInNames.find(c) != std::string_view::npos;
}

// Fills one field of an FCB name; characters beyond its width are dropped.
void fill_field(char* field, size_t width, std::string_view text) {
  std::fill(field, field + width, ' ');
  for (size_t i = 0; i < text.size() && i < width; ++i) {
    if (text[i] == '*') {
      // Text after the star is ignored: "A*B" becomes 'A' and seven '?'.
      std::fill(field + i, field + width, '?');
      return;
    }
    field[i] = dos_upper(text[i]);
  }
}

// Enters one directory step; false where DOS answers "path not found".
bool enter(std::vector<std::string>& directory, std::string_view part) {
  if (part == ".") return true;
  if (part == "..") {
    if (directory.empty()) return false;
    directory.pop_back();
    return true;
  }
  // An empty part, as between the separators of "A\\B", fails here because to_fcb refuses an empty
  // name.
  auto name = short_name(part);
  if (!name) return false;
  directory.push_back(*name);
  return true;
}

}  // namespace

char dos_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::optional<FcbName> to_fcb(std::string_view component, bool allow_wildcards) {
  FcbName fcb;
  if (component == "." || component == "..") {
    fcb.fill(' ');
    std::copy(component.begin(), component.end(), fcb.begin());
    return fcb;
  }
  const size_t dot = component.find('.');
  const std::string_view name = component.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
  if (name.empty() || extension.find('.') != std::string_view::npos) return std::nullopt;
  // The whole text is checked before the cut, so a bad ninth character refuses the name instead of
  // being dropped.
  for (std::string_view part : {name, extension}) {
    for (char c : part) {
      if (refused(c) || (is_wildcard(c) && !allow_wildcards)) return std::nullopt;
    }
  }
  fill_field(fcb.data(), kNameLength, name);
  fill_field(fcb.data() + kNameLength, kExtensionLength, extension);
  return fcb;
}

std::string from_fcb(const FcbName& fcb) {
  auto trimmed = [](std::string_view field) {
    // For an all-blank field find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
    // is empty.
    return field.substr(0, field.find_last_not_of(' ') + 1);
  };
  const std::string_view all(fcb.data(), fcb.size());
  std::string name(trimmed(all.substr(0, kNameLength)));
  const std::string_view extension = trimmed(all.substr(kNameLength));
  if (!extension.empty()) name.append(".").append(extension);
  return name;
}

std::optional<std::string> short_name(std::string_view component) {
  auto fcb = to_fcb(component, false);
  if (!fcb) return std::nullopt;
  return from_fcb(*fcb);
}

std::optional<std::string> dos_name_of_host(std::string_view host_name) {
  // short_name returns both of these unchanged, so the comparison below would let them through.
  if (host_name == "." || host_name == "..") return std::nullopt;
  std::string upper(host_name);
  std::transform(upper.begin(), upper.end(), upper.begin(), dos_upper);
  auto name = short_name(upper);
  // A name that was cut differs here: "LONGFILENAME.TXT" came back as "LONGFILE.TXT". So does
  // "A.", which came back as "A".
  if (!name || *name != upper) return std::nullopt;
  return name;
}

bool matches(const FcbName& pattern, const FcbName& name) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    // '?' also meets the padding, so "A*" finds "A"; a blank must meet a blank, so "*" alone does
    // not match "A.TXT".
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

std::optional<ParsedPath> parse_dos_path(std::string_view path,
                                         const std::vector<std::string>& current) {
  if (path.size() >= 2 && path[1] == ':') {
    if (dos_upper(path[0]) != 'C') return std::nullopt;
    path.remove_prefix(2);
  }
  ParsedPath parsed;
  // Only one leading separator is taken off; a second leaves an empty first step, which fails.
  // "C:A" has none and starts from the current directory.
  if (!path.empty() && is_separator(path.front())) {
    path.remove_prefix(1);
  } else {
    parsed.directory = current;
  }
  for (;;) {
    const auto separator = std::find_if(path.begin(), path.end(), is_separator);
    if (separator == path.end()) break;
    const auto step = static_cast<size_t>(separator - path.begin());
    if (!enter(parsed.directory, path.substr(0, step))) return std::nullopt;
    path.remove_prefix(step + 1);
  }
  parsed.last = path;
  return parsed;
}

std::optional<std::vector<std::string>> parse_dos_directory(
    std::string_view path, const std::vector<std::string>& current) {
  auto parsed = parse_dos_path(path, current);
  if (!parsed) return std::nullopt;
  // The empty check must come first: enter refuses an empty part, so "C:\" would fail.
  if (!parsed->last.empty() && !enter(parsed->directory, parsed->last)) return std::nullopt;
  return std::move(parsed->directory);
}

std::string join_dos(const std::vector<std::string>& components) {
  std::string joined;
  for (const auto& component : components) {
    if (!joined.empty()) joined += '\\';
    joined += component;
  }
  return joined;
}

std::string child_path(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (!path.empty()) path += '\\';
  return path.append(name);
}

}  // namespace emu
