// Runs a pilot script in DOSBox: drive C: is a host folder that holds
// PILOT.COM and the files of the scenario; DOSBox runs headless, with a
// fixed number of cycles, and ends when the pilot has written its results.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/dosbox/snapshot.h"

namespace acceptance {

struct DosboxRun {
  bool finished = false;             // DOSBox ended by itself in time
  std::vector<std::string> report;   // the lines of PILOT.LOG
  std::vector<Snapshot> snapshots;   // SNAP01.BIN, SNAP02.BIN, ...
  std::string console;               // what DOSBox printed, for failures

  // Report lines other than exit codes and the snapshot count: waits that
  // gave up, steps not reached, programs DOS refused, script errors.
  std::vector<std::string> complaints() const;
  // The exit code of run `run` (from 1), or -1 when the report has none.
  int exit_code(int run) const;
};

// The display adapter: VGA in colour, or a monochrome Hercules card.
enum class Display { Colour, Monochrome };

// What the PC and its DOS are; DOSBox's DOS says 5.00 unless told otherwise.
struct Machine {
  Display display = Display::Colour;
  int dos_major = 5, dos_minor = 0;
};

// Writes SCRIPT.TXT into `folder` and runs "PILOT SCRIPT.TXT" in DOSBox.
DosboxRun RunInDosbox(const std::filesystem::path& folder, std::string_view script, const Machine& machine = {},
                      std::chrono::seconds limit = std::chrono::seconds(120));

// Runs the same under an X virtual framebuffer and keeps DOSBox's own
// screenshot (Ctrl+F5), taken `delay` after the start, as `png`.  The
// script should leave the program waiting at the screen to be shown.
// Needs xvfb-run and xdotool.
void TakeDosboxScreenshot(const std::filesystem::path& folder, std::string_view script,
                          std::chrono::seconds delay, const std::filesystem::path& png);

// Whether dosbox (and for screenshots xvfb-run and xdotool) can be run here.
bool DosboxAvailable();
bool ScreenshotToolsAvailable();

}  // namespace acceptance
