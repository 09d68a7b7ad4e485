#include "viewer/pager.h"

#include "console/console.h"
#include "viewer/pager_rows.h"
#include "viewer/payload.h"
#include "viewer/screen.h"

namespace viewer {
namespace {

constexpr console::Text kMorePrompt = "more... ";
// Blanks the character before the cursor and stays there.
constexpr console::Text kEraseStep = "\b \b";

// Waits for any key (Esc only continues), then wipes the prompt from its
// end, one character a clock tick.
void PauseAtPrompt() {
  console::PutText(kMorePrompt);
  while (!console::PollKey()) {
  }
  for (uint16_t i = 0; i < kMorePrompt.length; ++i) {
    console::PutText(kEraseStep);
    console::PauseTicks(1);
  }
}

}  // namespace

void RunPager() {
  console::PutLine("");  // the top row stays empty
  const int16_t rows = ScreenRows();
  const int16_t columns = ScreenColumns();
  int16_t charged = 0;
  for (;;) {
    const Line line = ReadTextLine();
    charged = int16_t(charged + RowsOfLine(line.text.length, columns));
    if (PromptDue(charged, rows)) {
      PauseAtPrompt();
      charged = 0;
    }
    console::PutLine(line.text);
    const console::Key key = console::PollConsoleKey();
    if (line.last || key == console::kEsc) return;
  }
}

}  // namespace viewer
