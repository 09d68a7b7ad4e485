// Writes the pictures of the README under docs/, taken by DOSBox itself:
//   dosbox_screenshots [FOLDER]     (default: the repository's docs/)
// Each picture is one short pilot script that leaves a program waiting at
// the screen to be shown.
#include <chrono>
#include <iostream>

#include "tests/dosbox/dosbox_runner.h"
#include "tests/dosbox/scenario_files.h"
#include "tests/support/sandbox.h"

namespace {

using namespace acceptance;

struct Shot {
  const char* file;
  Files files;
  const char* script;
};

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path docs = argc > 1 ? argv[1] : DOCS_DIR;
  if (!ScreenshotToolsAvailable()) {
    std::cerr << "dosbox_screenshots needs dosbox, xvfb-run and xdotool\n";
    return 1;
  }
  const Files story = {{"STORY.TXT", StoryText()}};
  const std::string stub = testing_support::ProgramBytes("PAGINOR.COM");
  // A text that fits one page, so the help box stands over a whole page.
  std::string short_text;
  for (int n = 1; n <= 12; ++n) short_text += StoryLine(n) + "\r\n";
  const Shot shots[] = {
      {"maker-form.png", ProgramsAnd(story), "run C:\\SPLICARD.COM\nidle\ntype story\n"},
      {"maker-error.png", ProgramsAnd({}), "run C:\\SPLICARD.COM\nidle\ntype story\nkey enter\nidle\ntype txt\nkey enter\n"},
      {"viewer-page.png", ProgramsAnd({{"STORY.EXE", stub + StoryText()}}), "run C:\\STORY.EXE\nidle\n"},
      {"viewer-help.png", ProgramsAnd({{"SHORT.EXE", stub + short_text}}), "run C:\\SHORT.EXE\nrun C:\\SHORT.EXE /?\n"},
  };
  for (const Shot& p : shots) {
    testing_support::TempFolder folder;
    WriteDosboxFiles(folder.path(), p.files);
    TakeDosboxScreenshot(folder.path(), p.script, std::chrono::seconds(6), docs / p.file);
    std::cout << "wrote " << (docs / p.file).string() << "\n";
  }
  return 0;
}
