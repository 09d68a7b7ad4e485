// The viewer's main sequence: the DOS version test, the help box when asked
// for, the display set-up, the pager, and the display restored at the end.
// Every way out ends with exit code 0.
#include "console/console.h"
#include "dos/process.h"
#include "viewer/help_box.h"
#include "viewer/help_request.h"
#include "viewer/pager.h"
#include "viewer/payload.h"
#include "viewer/program_path.h"
#include "viewer/screen.h"

namespace {

constexpr int16_t kFirstDosVersion = 300;  // the program path behind the environment
constexpr int16_t kMessageRow = 12;

}  // namespace

extern "C" void ProgramMain() {
  using namespace viewer;
  if (dos::DosVersion() < kFirstDosVersion) {
    console::SetColour(14, 0);
    console::ClearScreen();
    PrintCentred(kMessageRow, "Sorry, DOS 3.0 or later required");
    console::Beep();
    return;
  }
  const ProgramPath path = FindProgramPath();
  if (HelpRequested(path)) {
    ShowHelpBox(kHelpBoxFirstRow);
    return;
  }
  if (IsColourScreen()) {
    console::SetColour(7, 1);
    SetBorder(4);
  } else {
    console::SetColour(15, 0);
  }
  console::ClearScreen();
  OpenPayload(path);
  RunPager();
  SetBorder(0);
  console::SetColour(7, 0);
  console::ShowCursor();
}
