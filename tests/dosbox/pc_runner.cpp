/*
 * Plays a script on emulated PCs, one for each program, and gathers screens, exit codes and
 * complaints in a single PcRun. RunOnPc walks the steps: one that starts a program finishes the
 * previous ProgramRun and creates the next, and the others go to Do. Each ProgramRun is used in
 * the order Start, Do, Finish, and writes into the shared PcRun through a reference. The snapshot
 * taken by Finish is also the screen the next program starts on.
 */
#include "tests/dosbox/pc_runner.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>

namespace acceptance {
namespace {

using pilot::Action;

constexpr uint64_t kStepBudget = 400'000'000;  // instructions for one step

const char* StopName(emu::Stop stop) {
  switch (stop) {
    case emu::Stop::Exited: return "the program ended";
    case emu::Stop::WaitingForKey: return "the program waits for a key";
    case emu::Stop::ScreenShows: return "the screen shows the text";
    case emu::Stop::BudgetSpent: return "the instruction budget ran out";
    case emu::Stop::Fault: return "fault";
  }
  return "?";
}

// One program of the script on a PC of its own.
class ProgramRun {
 public:
  ProgramRun(const emu::Settings& settings, const Snapshot* previous_screen, PcRun& out)
      : pc_(settings), out_(out) {
    // The first program gets a null pointer and keeps the screen its PC starts with. The snapshot
    // is only read here, so the list it sits in may grow later.
    if (previous_screen) {
      for (int r = 1; r <= previous_screen->rows; ++r)
        for (int c = 1; c <= previous_screen->columns; ++c) pc_.set_cell(r, c, previous_screen->cell(r, c));
      pc_.set_cursor(previous_screen->cursor_row, previous_screen->cursor_column);
    }
  }

  void Start(const pilot::Step& step) {
    if (step.action == Action::Shell) throw std::runtime_error("the emulated PC has no shell for: " + ToString(step.text));
    console::Text path, tail;
    pilot::SplitRun(step.text, path, tail);
    pc_.start(ToString(path), ToString(tail));
  }

  void Do(const pilot::Step& step, const std::string& mark_name) {
    switch (step.action) {
      case Action::Key:
        // The low byte is the character and the high byte the scan code: 0x1C0D is passed as 0x0D,
        // 0x1C.
        pc_.press({uint8_t(step.value), uint8_t(step.value >> 8)});
        return;
      case Action::Pause:
        // The pause is counted in clock ticks and turned into an instruction budget, so spending
        // it is the normal outcome. A program that waits for a key or ends earlier is accepted
        // too.
        Expect(step, pc_.run(step.value * pc_.settings().instructions_per_tick),
               {emu::Stop::BudgetSpent, emu::Stop::WaitingForKey, emu::Stop::Exited});
        return;
      case Action::Wait:
        // Only the text appearing counts as success; a program that ends or waits for a key
        // without showing it leaves a complaint.
        Expect(step, pc_.run_until_screen_shows(ToString(step.text), kStepBudget), {emu::Stop::ScreenShows});
        return;
      case Action::Idle:
        Expect(step, pc_.run_until_key_wait(kStepBudget), {emu::Stop::WaitingForKey});
        return;
      case Action::Snap:
        TakeSnapshot(mark_name);
        return;
      // Pace has no effect here, and steps that start a program are handled by RunOnPc through
      // Start.
      case Action::Pace:
      case Action::Run:
      case Action::Shell:
        return;
    }
  }

  // Adds one exit code and one snapshot even when the program did not end, so codes stay in step
  // with programs and snapshots with their names.
  void Finish(const std::string& mark_name) {
    const emu::Stop stop = pc_.run(kStepBudget);
    if (stop != emu::Stop::Exited) Complain("end of program", stop);
    out_.exit_codes.push_back(pc_.ended() ? pc_.exit_code() : -1);
    TakeSnapshot(mark_name);
  }

 private:
  void Expect(const pilot::Step& step, emu::Stop stop, std::initializer_list<emu::Stop> good) {
    for (emu::Stop g : good)
      if (stop == g) return;
    Complain(HostScript::Describe(step), stop);
  }

  void Complain(const std::string& what, emu::Stop stop) {
    std::string text = what + ": " + StopName(stop);
    if (stop == emu::Stop::Fault) text += " (" + pc_.fault() + ")";
    out_.complaints.push_back(text);
  }

  void TakeSnapshot(const std::string& name) {
    Snapshot s = SnapshotOf(pc_);
    s.label = name;
    out_.snapshots.push_back(std::move(s));
  }

  emu::PC pc_;
  PcRun& out_;
};

}  // namespace

PcRun RunOnPc(const std::filesystem::path& folder, const HostScript& script, emu::Settings settings) {
  settings.sandbox = folder;
  PcRun out;
  const std::vector<std::string> names = script.mark_names();
  size_t mark = 0;
  // Names are used up in the order mark_names lists them, so each snapshot taken below must
  // correspond to one entry there.
  auto next_name = [&] { return mark < names.size() ? names[mark++] : std::string("extra mark"); };
  std::unique_ptr<ProgramRun> run;
  for (const pilot::Step& step : script.steps()) {
    if (pilot::StartsProgram(step.action)) {
      // Has to come before the new ProgramRun is made, because it adds the snapshot that the new
      // one copies its screen from.
      if (run) run->Finish(next_name());
      run = std::make_unique<ProgramRun>(settings, out.snapshots.empty() ? nullptr : &out.snapshots.back(), out);
      run->Start(step);
    } else {
      run->Do(step, step.action == Action::Snap ? next_name() : std::string());
    }
  }
  if (run) run->Finish(next_name());
  return out;
}

}  // namespace acceptance
