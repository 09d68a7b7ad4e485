// A pilot script on the host: its text, its steps as the pilot reads them
// (the same parser), and a name for every screen copy it leads to.
#pragma once

#include <string>
#include <vector>

#include "tests/dosbox/pilot/script.h"

namespace acceptance {

class HostScript {
 public:
  // Throws std::invalid_argument when the pilot would refuse the script.
  explicit HostScript(std::string text);
  HostScript(const HostScript&) = delete;  // the steps point into text_
  HostScript& operator=(const HostScript&) = delete;

  const std::string& text() const { return text_; }
  const std::vector<pilot::Step>& steps() const { return steps_; }

  // One name per screen copy, in the order the pilot takes them: the snap's
  // own name (or "snap N"), and "end of PROGRAM" whenever a program ends.
  std::vector<std::string> mark_names() const;
  // The step as a line of the script, for messages.
  static std::string Describe(const pilot::Step& step);

 private:
  std::string text_;
  std::vector<pilot::Step> steps_;
};

std::string ToString(console::Text text);

}  // namespace acceptance
