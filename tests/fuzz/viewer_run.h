// Runs the real viewer on the emulated PC as a text-bearing executable
// TEXT.EXE (the built PAGINOR.COM followed by the payload) in a fresh
// sandbox, and pages it to the end with a key at every more prompt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "emu/pc.h"
#include "tests/fuzz/fuzz_settings.h"
#include "tests/fuzz/pager_model.h"
#include "tests/support/sandbox.h"

namespace fuzz {

// The PC a payload is shown on.
struct Display {
  int rows = 25;  // 43 and 50 need a colour EGA
  bool colour = true;
  bool ega = true;

  // The rows the viewer must see: 25 unless an EGA reports more.
  Screen screen() const { return {colour && ega ? rows : 25, 80}; }
};

// Guest instructions allowed for a payload: the run must end within them.
uint64_t BudgetFor(size_t payload_bytes);

struct ViewerOutcome {
  emu::Stop stop = emu::Stop::Fault;  // how the last run stopped: Exited when all went well
  std::string fault;
  int exit_code = -1;
  int prompts = 0;  // key waits met, each answered by a key
  uint64_t instructions = 0;
  uint8_t border = 0xFF;
  bool cursor_hidden = true;
  std::string log;  // the teletype log
};

class ViewerRun {
 public:
  static constexpr const char* kProgram = "TEXT.EXE";

  // Writes TEXT.EXE; `adjust` may change the PC's settings (faults).
  ViewerRun(std::string_view payload, const Display& display,
            const std::function<void(emu::Settings&)>& adjust = {});
  ViewerRun(const ViewerRun&) = delete;
  ViewerRun& operator=(const ViewerRun&) = delete;

  emu::PC& pc() { return *pc_; }
  const std::filesystem::path& sandbox() const { return folder_.path(); }

  // Starts TEXT.EXE and answers every wait for a key with a key drawn from
  // `keys` (any key, Esc included: at the prompt Esc only continues), until
  // the program ends or the budget is spent. `at_prompt` runs at each wait
  // before the key is pressed.
  ViewerOutcome PageToEnd(Random& keys, uint64_t budget,
                          const std::function<void(ViewerRun&, int prompt)>& at_prompt = {});
  // Starts the program only; PageToEnd then goes on from there.
  void Start();

 private:
  testing_support::TempFolder folder_;
  std::unique_ptr<emu::PC> pc_;
  bool started_ = false;
};

}  // namespace fuzz
