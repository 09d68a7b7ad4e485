/*
 * Splits the argument line of COPY into source files, an optional destination and the mode of
 * each. One pass cuts the text into blanks, plus signs, names and switches; a name is a source
 * when it comes first or after a plus sign, and otherwise the destination. The parser appends to
 * the request it is given, so callers pass a fresh one.
 */
#include "emu/command_interpreter_copy_syntax.h"

#include <algorithm>

#include "emu/dos_disk_names.h"

namespace emu {
namespace {

constexpr std::string_view kParameterMissing = "Required parameter missing\r\n";
constexpr std::string_view kTooMany = "Too many parameters - ";
constexpr std::string_view kInvalidSwitch = "Invalid switch - ";

struct IgnoredSwitch {
  std::string_view text;
};
// Accepted without any effect on the request; a switch that is neither here nor /A or /B ends the
// parse with a message.
constexpr IgnoredSwitch kIgnoredSwitches[] = {{"/V"}, {"/Y"}, {"/-Y"}};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::optional<std::string> parse_copy(std::string_view text, CopyRequest& request) {
  CopyMode current = CopyMode::Default;
  CopyFile* last = nullptr;
  bool source_expected = true;
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (is_blank(c)) {
      ++i;
    } else if (c == '+') {
      source_expected = true;
      ++i;
    } else {
      // The search starts one past i, so the slash that opens a switch does not also end it.
      const size_t end = std::min(text.find_first_of(" \t+/", i + 1), text.size());
      const std::string word = upper_case(text.substr(i, end - i));
      i = end;
      if (c == '/') {
        if (word == "/A" || word == "/B") {
          current = word == "/A" ? CopyMode::Ascii : CopyMode::Binary;
          // In "A+B/B C", B is stored as Default and changed here to Binary, C then inherits
          // Binary, and A stays Default.
          if (last) last->mode = current;
        } else if (std::none_of(std::begin(kIgnoredSwitches), std::end(kIgnoredSwitches),
                                [&](const IgnoredSwitch& s) { return s.text == word; })) {
          return std::string(kInvalidSwitch) + word + "\r\n";
        }
      } else if (source_expected) {
        request.sources.push_back({word, current});
        last = &request.sources.back();
        source_expected = false;
      } else if (!request.destination) {
        request.destination = CopyFile{word, current};
        last = &*request.destination;
      } else {
        return std::string(kTooMany) + word + "\r\n";
      }
    }
  }
  if (request.sources.empty()) return std::string(kParameterMissing);
  request.final_mode = current;
  return std::nullopt;
}

std::string upper_case(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), dos_upper);
  return result;
}

}  // namespace emu
