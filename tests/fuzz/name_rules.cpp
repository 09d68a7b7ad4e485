/*
 * Checks names by plain string scans. BaseNameOf and ExtensionOf each turn one entry into its
 * normalised form, or nullopt when refused; the caller joins the two, and IsFileNameAllowed judges
 * the result. That test looks at length and characters first, then takes off the drive and checks
 * the path component by component.
 */
#include "tests/fuzz/name_rules.h"

#include <vector>

namespace fuzz {
namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool CharacterAllowed(char c) {
  // The unsigned comparison lets bytes from 80h up pass.
  return uint8_t(c) > 32 && kDosRefused.find(c) == std::string_view::npos &&
         kCommandCharacters.find(c) == std::string_view::npos;
}

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> parts;
  // Empty parts are kept: "A\" gives "A" and "", so the caller can refuse them.
  for (size_t at;; path.remove_prefix(at + 1)) {
    at = path.find('\\');
    parts.push_back(path.substr(0, at));
    if (at == std::string_view::npos) return parts;
  }
}

bool ComponentAllowed(std::string_view part) {
  size_t dots = 0;
  for (const char c : part) dots += c == '.';
  return !part.empty() && part.front() != '.' && dots <= 1;
}

std::string Normalised(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) text.pop_back();
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return text;
}

}  // namespace

bool IsFileNameAllowed(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!CharacterAllowed(c)) return false;
  std::string_view path = name;
  if (path.size() >= 2 && path[1] == ':') {
    if (!IsLetter(path[0])) return false;
    path.remove_prefix(2);
  }
  // A bare "C:" fails here, as does a second colon.
  if (path.empty() || path.find(':') != std::string_view::npos) return false;
  const std::vector<std::string_view> parts = Components(path);
  for (size_t i = 0; i < parts.size(); ++i) {
    // "\A" splits into "" and "A", and only that first empty part is excused; "\" alone fails on
    // its second.
    const bool from_the_root = i == 0 && parts[i].empty();
    if (!from_the_root && !ComponentAllowed(parts[i])) return false;
  }
  return true;
}

std::optional<std::string> BaseNameOf(std::string_view entry) {
  if (entry.empty() || entry.size() > 8 || entry.find('.') != std::string_view::npos) return std::nullopt;
  return Normalised(std::string(entry));
}

std::optional<std::string> ExtensionOf(std::string_view entry) {
  if (entry.size() > 3) return std::nullopt;
  std::string extension(entry);
  // The dot goes in before the blanks are dropped, so an entry of one blank ends up as ".", not
  // empty.
  if (!extension.empty() && extension.find('.') == std::string::npos) extension = "." + extension;
  return Normalised(extension);
}

}  // namespace fuzz
