/*
 * Runs a pilot script in a DOSBox child process and collects what it leaves behind in files. Both
 * entry points first build a Session, which prepares the drive folder and writes a configuration
 * whose autoexec section starts the pilot and then quits. RunInDosbox afterwards reads the log and
 * the numbered screen copies from the drive folder, while TakeDosboxScreenshot picks one image
 * from the captures folder. The configuration, captures and console text belong to the Session's
 * temporary folder, so both functions read them while the Session is alive.
 */
#include "tests/dosbox/dosbox_runner.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/dosbox/process.h"
#include "tests/support/sandbox.h"

namespace acceptance {
namespace {

namespace fs = std::filesystem;

// Names both the file the Session writes and the argument in the autoexec section, so the two
// cannot drift apart.
constexpr const char* kScriptName = "SCRIPT.TXT";

// A plain 386-class PC with VGA (or Hercules), running at a fixed speed so
// that every run takes the same course; no sound card, the PC speaker kept.
std::string Configuration(const fs::path& drive_c, const fs::path& captures, const Machine& machine) {
  std::ostringstream conf;
  // The autoexec lines run in order: the mount has to come before the change to C:, and the
  // version before the pilot starts. The closing exit makes DOSBox end by itself, without which
  // each run would last until the time limit.
  conf << "[sdl]\nfullscreen=false\noutput=surface\nusescancodes=false\n"
       << "[dosbox]\nmachine=" << (machine.display == Display::Colour ? "svga_s3" : "hercules")
       << "\nmemsize=16\ncaptures=" << captures.string() << "\n"
       << "[render]\nframeskip=0\naspect=false\nscaler=none\n"
       << "[cpu]\ncore=normal\ncputype=auto\ncycles=fixed 20000\n"
       << "[mixer]\nnosound=true\n"
       << "[speaker]\npcspeaker=true\n"
       << "[autoexec]\nmount c \"" << drive_c.string() << "\"\nc:\n"
       << "ver set " << machine.dos_major << " " << machine.dos_minor << "\n"
       << "PILOT.COM " << kScriptName << "\nexit\n";
  return conf.str();
}

void WriteText(const fs::path& file, std::string_view text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  // A stream that could not be opened is in a failed state as well, so this one test covers both
  // opening and writing.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// A file that cannot be opened gives an empty string, not an exception, so a run that left no
// PILOT.LOG simply has an empty report.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The pilot wants CR LF line ends, as any DOS text file has them.
std::string DosLines(std::string_view script) {
  std::string out;
  for (char c : script) {
    // Expects bare LF line ends in the script: "a\nb" becomes "a\r\nb", and a CR that is already
    // there is kept.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// Drops the CR of each CR LF pair and skips empty lines, so "exit 1 0\r\n\r\n" yields the single
// line "exit 1 0".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Removes what an earlier run of the pilot left in the folder.
void ClearResults(const fs::path& folder) {
  // RunInDosbox reads screen copies until a number is missing, so old copies would be taken for
  // new ones whenever this run makes fewer.
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == "PILOT.LOG" || (name.rfind("SNAP", 0) == 0 && entry.path().extension() == ".BIN"))
      fs::remove(entry.path());
  }
}

// Members are initialised in the order of declaration, so work has to stay first: the three paths
// below are built from its folder.
struct Session {
  testing_support::TempFolder work;
  fs::path conf = work.path() / "dosbox.conf";
  fs::path captures = work.path() / "captures";
  fs::path console = work.path() / "console.txt";

  Session(const fs::path& folder, std::string_view script, const Machine& machine = {}) {
    fs::create_directory(captures);
    ClearResults(folder);
    WriteText(folder / kScriptName, DosLines(script));
    // The folder is made absolute so that the mount does not depend on the directory DOSBox runs
    // in.
    WriteText(conf, Configuration(fs::absolute(folder), captures, machine));
  }
};

// SDL's dummy drivers need neither a display nor a sound device. Screenshots silence only the
// audio, since they need a real picture.
const std::vector<std::string> kHeadless = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};

}  // namespace

std::vector<std::string> DosboxRun::complaints() const {
  std::vector<std::string> out;
  for (const std::string& line : report)
    if (line.rfind("exit ", 0) != 0 && line.rfind("snaps ", 0) != 0) out.push_back(line);
  return out;
}

int DosboxRun::exit_code(int run) const {
  // The blank after the number keeps run 1 from matching "exit 12 0". For run 2 the line "exit 2
  // 5" leaves "5" to convert; a program DOS refused has no such line and gives -1.
  const std::string prefix = "exit " + std::to_string(run) + " ";
  for (const std::string& line : report)
    if (line.rfind(prefix, 0) == 0) return std::stoi(line.substr(prefix.size()));
  return -1;
}

DosboxRun RunInDosbox(const fs::path& folder, std::string_view script, const Machine& machine,
                      std::chrono::seconds limit) {
  Session session(folder, script, machine);
  DosboxRun run;
  run.finished = RunProcess({"dosbox", "-conf", session.conf.string()}, kHeadless, session.console, limit).finished;
  run.console = ReadText(session.console);
  run.report = Lines(ReadText(folder / "PILOT.LOG"));
  // Copies are numbered from 01 without gaps, so the first missing file marks the end. The name
  // has two digits: n = 12 gives '1' and '2', which holds up to 99.
  for (int n = 1;; ++n) {
    const std::string name = std::string("SNAP") + char('0' + n / 10) + char('0' + n % 10) + ".BIN";
    if (!fs::exists(folder / name)) break;
    run.snapshots.push_back(ReadSnapshotFile(folder / name));
  }
  return run;
}

void TakeDosboxScreenshot(const fs::path& folder, std::string_view script, std::chrono::seconds delay,
                          const fs::path& png) {
  Session session(folder, script);
  const fs::path helper = fs::path(DOSBOX_SUITE_DIR) / "take_screenshot.sh";
  constexpr int kShots = 4;
  // The limit adds a minute to the delay, leaving time to start the X server and DOSBox and to
  // take the shots.
  const ProcessResult result = RunProcess(
      {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "sh", helper.string(), session.conf.string(),
       std::to_string(delay.count()), session.captures.string(), std::to_string(kShots)},
      {"SDL_AUDIODRIVER=dummy"}, session.console, delay + std::chrono::seconds(60));
  // Of the shots, the largest file has the most detail: blinking text that
  // is lit rather than dark.
  fs::path shot;
  for (const auto& entry : fs::directory_iterator(session.captures))
    if (entry.path().extension() == ".png" && (shot.empty() || fs::file_size(entry.path()) > fs::file_size(shot)))
      shot = entry.path();
  if (!result.finished || shot.empty())
    throw std::runtime_error("no screenshot from DOSBox:\n" + ReadText(session.console));
  fs::copy_file(shot, png, fs::copy_options::overwrite_existing);
}

bool DosboxAvailable() { return OnPath("dosbox"); }
bool ScreenshotToolsAvailable() { return DosboxAvailable() && OnPath("xvfb-run") && OnPath("xdotool"); }

}  // namespace acceptance
