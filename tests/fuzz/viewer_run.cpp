#include "tests/fuzz/viewer_run.h"

#include <fstream>

namespace fuzz {
namespace {

const std::string& Stub() {
  static const std::string stub = testing_support::ProgramBytes("PAGINOR.COM");
  return stub;
}

// The keys a user may press at the prompt.
constexpr emu::Key kPromptKeys[] = {emu::keys::Space, emu::keys::Enter, emu::keys::Esc, {'q', 0x10},
                                    emu::keys::F1,    emu::keys::Down};

// Generous: a shown byte costs the viewer a few hundred guest instructions,
// a prompt and its wipe eight clock ticks.
constexpr uint64_t kBudgetPerByte = 4000, kBudgetFixed = 20'000'000;
// The prompt's wipe waits for eight clock ticks; short ticks make pages
// cheap without changing anything the viewer shows.
constexpr uint64_t kInstructionsPerTick = 400;

}  // namespace

uint64_t BudgetFor(size_t payload_bytes) { return kBudgetFixed + kBudgetPerByte * payload_bytes; }

ViewerRun::ViewerRun(std::string_view payload, const Display& display,
                     const std::function<void(emu::Settings&)>& adjust) {
  std::ofstream(folder_.path() / kProgram, std::ios::binary) << Stub() << payload;
  emu::Settings settings;
  settings.sandbox = folder_.path();
  settings.rows = display.rows;
  settings.colour = display.colour;
  settings.ega = display.ega;
  settings.instructions_per_tick = kInstructionsPerTick;
  if (adjust) adjust(settings);
  pc_ = std::make_unique<emu::PC>(settings);
}

void ViewerRun::Start() {
  pc_->start(std::string("C:\\") + kProgram);
  started_ = true;
}

ViewerOutcome ViewerRun::PageToEnd(Random& keys, uint64_t budget,
                                   const std::function<void(ViewerRun&, int prompt)>& at_prompt) {
  if (!started_) Start();
  ViewerOutcome out;
  const uint64_t first = pc_->instructions();
  for (;;) {
    const uint64_t spent = pc_->instructions() - first;
    out.stop = spent < budget ? pc_->run_until_key_wait(budget - spent) : emu::Stop::BudgetSpent;
    if (out.stop != emu::Stop::WaitingForKey) break;
    if (at_prompt) at_prompt(*this, out.prompts);
    ++out.prompts;
    pc_->press(kPromptKeys[keys.Below(std::size(kPromptKeys))]);
  }
  out.fault = pc_->fault();
  out.exit_code = pc_->ended() ? pc_->exit_code() : -1;
  out.instructions = pc_->instructions() - first;
  out.border = pc_->border();
  out.cursor_hidden = pc_->cursor_hidden();
  out.log = pc_->teletype_log();
  return out;
}

}  // namespace fuzz
