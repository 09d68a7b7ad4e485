#include "tests/fuzz/pager_model.h"

namespace fuzz {
namespace {

constexpr char kCr = '\r', kLf = '\n', kCtrlZ = 0x1A;

// A line of the text as it stands between its line ends, cut into the
// pieces the screen shows.
void AddLine(std::string_view line, std::vector<std::string>& lines) {
  do {
    const size_t piece = line.size() < kLineStore ? line.size() : kLineStore;
    lines.emplace_back(line.substr(0, piece));
    line.remove_prefix(piece);
  } while (!line.empty());
}

}  // namespace

std::string PromptAndWipe() {
  std::string prompt = "more... ";
  for (int i = 0; i < 8; ++i) prompt += "\b \b";
  return prompt;
}

std::string_view TextOf(std::string_view payload) { return payload.substr(0, payload.find(kCtrlZ)); }

std::vector<std::string> ShownLines(std::string_view payload) {
  const std::string_view text = TextOf(payload);
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(kCr, start);
    if (end == std::string_view::npos) {
      AddLine(text.substr(start), lines);  // the last line, perhaps empty
      return lines;
    }
    AddLine(text.substr(start, end - start), lines);
    start = end + 1;
    if (start == text.size()) return lines;  // a CR at the very end ends the text
    if (text[start] == kLf) ++start;
  }
}

std::string ExpectedTeletype(std::string_view payload, Screen screen) {
  const std::string prompt = PromptAndWipe();
  std::string log = "\r\n";
  int charged = 0;
  for (const std::string& line : ShownLines(payload)) {
    charged += int(line.size() / size_t(screen.columns)) + 1;
    if (charged >= screen.rows - 1) {
      log += prompt;
      charged = 0;
    }
    log += line;
    log += "\r\n";
  }
  return log;
}

}  // namespace fuzz
