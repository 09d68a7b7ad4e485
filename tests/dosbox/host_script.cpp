/*
 * Parses a script on the host and derives the names of the screen copies it leads to. The
 * constructor throws on a parse error, so an existing HostScript holds the complete list of steps.
 * mark_names and Describe then work from those steps alone.
 */
#include "tests/dosbox/host_script.h"

#include <stdexcept>

namespace acceptance {

using pilot::Action;

std::string ToString(console::Text text) { return std::string(text.data, text.length); }

HostScript::HostScript(std::string text) : text_(std::move(text)) {
  // The parser writes into storage that must already exist, so the vector starts large and is cut
  // to the real count below.
  steps_.resize(4096);
  const pilot::ParseResult result =
      pilot::ParseScript(console::Text(text_.data(), uint16_t(text_.size())), steps_.data(), uint16_t(steps_.size()));
  if (result.error != pilot::ScriptError::None)
    throw std::invalid_argument("script line " + std::to_string(result.line) + ": error " +
                                std::to_string(int(result.error)));
  steps_.resize(result.count);
}

std::vector<std::string> HostScript::mark_names() const {
  std::vector<std::string> names;
  std::string program;
  // Does nothing before the first program, when there is none to end.
  auto end_of_program = [&] {
    if (!program.empty()) names.push_back("end of " + program);
  };
  for (const pilot::Step& step : steps_) {
    if (pilot::StartsProgram(step.action)) {
      end_of_program();
      program = ToString(step.text);
    } else if (step.action == Action::Snap) {
      // N counts all names so far, not just snaps: run A, snap, run B, snap gives "snap 1", "end
      // of A", "snap 3", "end of B".
      names.push_back(step.text.length ? ToString(step.text) : "snap " + std::to_string(names.size() + 1));
    }
  }
  end_of_program();
  return names;
}

std::string HostScript::Describe(const pilot::Step& step) {
  switch (step.action) {
    case Action::Run: return "run " + ToString(step.text);
    case Action::Shell: return "shell " + ToString(step.text);
    case Action::Wait: return "wait " + ToString(step.text);
    case Action::Idle: return "idle";
    case Action::Pause: return "pause " + std::to_string(step.value);
    case Action::Pace: return "pace " + std::to_string(step.value);
    // Scan code, then character: Enter, 0x1C0D, reads "key 28:13".
    case Action::Key: return "key " + std::to_string(step.value >> 8) + ":" + std::to_string(step.value & 0xFF);
    case Action::Snap: return "snap " + ToString(step.text);
  }
  return "?";
}

}  // namespace acceptance
