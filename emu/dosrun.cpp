// dosrun: runs one of our DOS programs on the emulated PC in a Linux
// terminal. The program's folder is drive C: (and the current directory);
// the screen is drawn with ANSI codes, the keyboard is read raw, and the
// clock follows the wall clock. The exit code is the program's.
//
//   dosrun [--rows N] [--mono] [--script KEYS] PROGRAM [ARGS...]
//
// --script feeds the keys without a terminal, one each time the program
// waits for a key, then prints the final screen as text. Ctrl-\ leaves a
// program that runs in the terminal.
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "emu/pc.h"
#include "emu/screen_painter.h"
#include "emu/terminal.h"

namespace {

constexpr int kUsage = 2, kLoadFailed = 2, kFault = 3, kScriptEnded = 4;
constexpr uint64_t kSlice = 200'000;                 // instructions between looks at the keyboard
constexpr uint64_t kScriptBudget = 4'000'000'000;    // a scripted run that takes longer hangs
constexpr auto kFrame = std::chrono::milliseconds(33);
constexpr int kIdleWaitMs = 15;
constexpr uint8_t kQuitKey = 0x1C;  // Ctrl-backslash

struct Options {
  int rows = 25;
  bool mono = false;
  std::optional<std::string> script;
  std::filesystem::path program;
  std::string tail;
};

std::optional<Options> parse_options(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    const std::string flag = argv[i];
    if (flag == "--mono") {
      o.mono = true;
    } else if (flag == "--rows" && i + 1 < argc) {
      o.rows = std::atoi(argv[++i]);
    } else if (flag == "--script" && i + 1 < argc) {
      o.script = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  if (i >= argc) return std::nullopt;
  o.program = argv[i++];
  for (; i < argc; ++i) o.tail += std::string(" ") + argv[i];
  return o;
}

emu::Settings settings_for(const Options& o) {
  emu::Settings s;
  s.sandbox = std::filesystem::absolute(o.program).parent_path();
  s.colour = !o.mono;
  s.rows = o.rows;
  s.wall_clock = !o.script;  // a script runs on the instruction clock, the same every time
  return s;
}

std::string dos_name(const std::filesystem::path& program) {
  std::string name = program.filename().string();
  for (char& c : name) c = char(std::toupper(uint8_t(c)));
  return "C:\\" + name;
}

int finish(const emu::PC& pc) {
  if (!pc.fault().empty()) {
    std::cerr << "dosrun: " << pc.fault() << "\n";
    return kFault;
  }
  return pc.exit_code();
}

int run_script(emu::PC& pc, const std::vector<emu::Key>& script) {
  size_t next = 0;
  for (uint64_t spent = 0; spent < kScriptBudget && !pc.ended() && pc.fault().empty();) {
    const uint64_t before = pc.instructions();
    const emu::Stop stop = pc.run_until_key_wait(kSlice * 50);
    spent += pc.instructions() - before;
    if (stop != emu::Stop::WaitingForKey) continue;
    if (next == script.size()) {
      std::cout << emu::screen_as_text(pc);
      std::cerr << "dosrun: the program waits for a key and the script has none left\n";
      return kScriptEnded;
    }
    pc.press(script[next++]);
  }
  std::cout << emu::screen_as_text(pc);
  if (!pc.ended() && pc.fault().empty()) {
    std::cerr << "dosrun: the program did not end\n";
    return kScriptEnded;
  }
  return finish(pc);
}

int run_in_terminal(emu::PC& pc) {
  emu::ScreenPainter painter(std::cout);
  {
    emu::Terminal terminal;
    auto last_frame = std::chrono::steady_clock::now() - kFrame;
    while (!pc.ended() && pc.fault().empty()) {
      const emu::Stop stop = pc.run_until_key_wait(kSlice);
      const auto now = std::chrono::steady_clock::now();
      if (now - last_frame >= kFrame) {
        painter.paint(pc);
        last_frame = now;
      }
      bool quit = false;
      for (const emu::Key& key : terminal.read_keys(stop == emu::Stop::WaitingForKey ? kIdleWaitMs : 0)) {
        if (key.character == kQuitKey) quit = true;
        else pc.press(key);
      }
      if (quit) break;
    }
    painter.finish(pc);
  }
  return finish(pc);
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = parse_options(argc, argv);
  if (!options) {
    std::cerr << "usage: dosrun [--rows N] [--mono] [--script KEYS] PROGRAM [ARGS...]\n";
    return kUsage;
  }
  try {
    std::vector<emu::Key> script;
    if (options->script) script = emu::parse_script(*options->script);
    if (!std::filesystem::is_regular_file(options->program)) {
      std::cerr << "dosrun: " << options->program.string() << ": no such file\n";
      return kLoadFailed;
    }
    emu::PC pc(settings_for(*options));
    pc.start(dos_name(options->program), options->tail);
    return options->script ? run_script(pc, script) : run_in_terminal(pc);
  } catch (const emu::LoadError& e) {
    std::cerr << "dosrun: " << options->program.string() << ": " << e.what() << "\n";
    return kLoadFailed;
  } catch (const std::exception& e) {
    std::cerr << "dosrun: " << e.what() << "\n";
    return kUsage;
  }
}
