/*
 * Plays one script in DOSBox and then on the emulated PC, and checks that both ran completely and
 * showed the same screens. The constructor does all the running; the accessors and checks
 * afterwards only read its results. Screen copies belong to marks by position, the first copy to
 * the first mark name and so on. ExpectSameScreens compares only as many copies as both sides
 * have, so ExpectCompleteRuns is needed beside it to catch missing ones.
 */
#include "tests/dosbox/comparison.h"

#include "tests/dosbox/scenario_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace acceptance {
namespace {

namespace fs = std::filesystem;

const Snapshot& Find(const std::vector<Snapshot>& snapshots, const std::vector<std::string>& names,
                     const std::string& mark, const char* side) {
  // Static, so the reference returned for a missing mark stays valid; the failure is recorded and
  // the test goes on with an empty snapshot.
  static const Snapshot kNone;
  // A run that stopped early has fewer copies than names, hence both limits. If a mark name occurs
  // twice, the first copy is returned.
  for (size_t i = 0; i < names.size() && i < snapshots.size(); ++i)
    if (names[i] == mark) return snapshots[i];
  ADD_FAILURE() << side << " has no screen copy for mark \"" << mark << "\"";
  return kNone;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

}  // namespace

// The header declares script before mark_names, and members are initialised in that order;
// swapping them would read the script before it exists.
Comparison::Comparison(const Files& files, const std::string& script_text, const Machine& machine)
    : script(script_text), mark_names(script.mark_names()) {
  if (!DosboxAvailable()) throw std::runtime_error("dosbox is not installed (tools/setup installs it)");
  WriteDosboxFiles(dosbox_folder.path(), files);
  WriteFiles(pc_folder.path(), files);
  dosbox = RunInDosbox(dosbox_folder.path(), script.text(), machine);
  for (size_t i = 0; i < dosbox.snapshots.size() && i < mark_names.size(); ++i) dosbox.snapshots[i].label = mark_names[i];
  emu::Settings settings;
  // One comparison sets both flags, so a monochrome display also means no EGA.
  settings.colour = settings.ega = machine.display == Display::Colour;
  settings.dos_major = uint8_t(machine.dos_major);
  settings.dos_minor = uint8_t(machine.dos_minor);
  pc = RunOnPc(pc_folder.path(), script, settings);
}

const Snapshot& Comparison::in_dosbox(const std::string& mark) const {
  return Find(dosbox.snapshots, mark_names, mark, "DOSBox");
}
const Snapshot& Comparison::on_pc(const std::string& mark) const { return Find(pc.snapshots, mark_names, mark, "the PC"); }

std::optional<std::string> Comparison::ReadFile(const fs::path& file) {
  // A missing file gives nullopt but an empty one gives an empty string, so tests can tell them
  // apart.
  if (!fs::is_regular_file(file)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  return std::string{std::istreambuf_iterator<char>(in), {}};
}

std::optional<std::string> Comparison::dosbox_file(const std::string& name) const {
  return ReadFile(dosbox_folder.path() / name);
}
std::optional<std::string> Comparison::pc_file(const std::string& name) const { return ReadFile(pc_folder.path() / name); }

std::unique_ptr<Comparison> RunBoth(const Files& files, const std::string& script, const Machine& machine) {
  return std::make_unique<Comparison>(files, script, machine);
}

void ExpectCompleteRuns(const Comparison& c) {
  EXPECT_TRUE(c.dosbox.finished) << "DOSBox did not end in time; it printed:\n" << c.dosbox.console;
  EXPECT_TRUE(c.dosbox.complaints().empty()) << "PILOT.LOG:\n" << Joined(c.dosbox.report);
  EXPECT_TRUE(c.pc.complaints.empty()) << "emulated PC:\n" << Joined(c.pc.complaints);
  EXPECT_EQ(c.dosbox.snapshots.size(), c.mark_names.size()) << "screen copies from DOSBox";
  EXPECT_EQ(c.pc.snapshots.size(), c.mark_names.size()) << "screen copies from the PC";
  int programs = 0;
  // Each step that starts a program adds 1; exit codes from DOSBox are then asked for by run
  // number, counting from 1.
  for (const pilot::Step& step : c.script.steps()) programs += pilot::StartsProgram(step.action);
  for (int run = 1; run <= programs; ++run) EXPECT_EQ(c.dosbox.exit_code(run), 0) << "DOSBox, program " << run;
  for (int code : c.pc.exit_codes) EXPECT_EQ(code, 0) << "emulated PC";
}

void ExpectSameScreens(const Comparison& c, const Excuse& excuse) {
  const size_t marks = std::min(c.dosbox.snapshots.size(), c.pc.snapshots.size());
  Departure excused = Departure::None;
  for (size_t i = 0; i < marks; ++i) {
    const Snapshot& dosbox = c.dosbox.snapshots[i];
    const Snapshot& pc = c.pc.snapshots[i];
    // Never reset inside the loop: with five marks and an excuse from the second, copies 2 to 5
    // are compared leniently and copy 1 strictly. A name that matches no label excuses nothing.
    if (pc.label == excuse.from) excused = excuse.departure;
    const std::string differences = Differences(dosbox, pc, excused);
    EXPECT_EQ(differences, "") << "mark \"" << pc.label << "\": DOSBox and the emulated PC differ\n"
                               << "DOSBox " << Picture(dosbox) << "PC " << Picture(pc);
  }
}

}  // namespace acceptance
