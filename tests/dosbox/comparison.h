// One scenario run twice, in DOSBox and on the emulated PC, each in a
// fresh folder holding the same files, with the same script; and the
// checks that hold for every scenario.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "tests/dosbox/dosbox_runner.h"
#include "tests/dosbox/host_script.h"
#include "tests/dosbox/pc_runner.h"
#include "tests/support/sandbox.h"

namespace acceptance {

using Files = std::map<std::string, std::string>;  // DOS name -> bytes, on drive C:

struct Comparison {
  Comparison(const Files& files, const std::string& script, const Machine& machine);

  HostScript script;
  std::vector<std::string> mark_names;
  testing_support::TempFolder dosbox_folder, pc_folder;
  DosboxRun dosbox;
  PcRun pc;

  // The DOSBox screen copy of a named mark; fails the test when missing.
  const Snapshot& in_dosbox(const std::string& mark) const;
  const Snapshot& on_pc(const std::string& mark) const;
  // A file of drive C: after the run, or std::nullopt when there is none.
  std::optional<std::string> dosbox_file(const std::string& name) const;
  std::optional<std::string> pc_file(const std::string& name) const;
  // A host file's bytes, or std::nullopt when there is none.
  static std::optional<std::string> ReadFile(const std::filesystem::path& file);
};

// Runs the script both ways; the folders get `files` (DOSBox's also PILOT.COM).
// A monochrome display is a Hercules card in DOSBox, a monochrome adapter
// without EGA on the emulated PC.
std::unique_ptr<Comparison> RunBoth(const Files& files, const std::string& script, const Machine& machine = {});

// Both runs went through every step, every program ended with exit code 0,
// and each side took one screen copy per mark.
void ExpectCompleteRuns(const Comparison& c);
// The screens of every mark are the same, cell by cell, cursor included;
// from the mark `from` on, the departure is excused.
struct Excuse {
  Departure departure = Departure::None;
  std::string from;
};
void ExpectSameScreens(const Comparison& c, const Excuse& excuse = {});

}  // namespace acceptance
