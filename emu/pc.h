// The emulated PC as tests and dosrun use it: one DOS program on a text
// screen, with a keyboard queue, a clock, a speaker and drive C: in a host
// folder. Every run takes an instruction budget, so a program that hangs
// makes a test fail instead of blocking it.
//
//   emu::PC pc({.sandbox = dir});
//   pc.write_file("TEXT.TXT", "hello\r\n");
//   pc.start("C:\\PAGINOR.COM", " /?");
//   ASSERT_EQ(pc.run_until_key_wait(10'000'000), emu::Stop::WaitingForKey);
//   pc.press(emu::keys::Esc);
//   EXPECT_EQ(pc.run(10'000'000), emu::Stop::Exited);
//
// Rows and columns count from 1, as on the program's side.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "emu/arena.h"
#include "emu/bios_keyboard.h"
#include "emu/bios_video.h"
#include "emu/clock.h"
#include "emu/cpu.h"
#include "emu/dos.h"
#include "emu/dos_disk.h"
#include "emu/keyboard.h"
#include "emu/loader.h"
#include "emu/screen.h"
#include "emu/settings.h"
#include "emu/speaker.h"

namespace emu {

enum class Stop {
  Exited,         // the program ended (4Ch, or as DOS ended it)
  WaitingForKey,  // it waits for a key that is not there
  ScreenShows,    // run_until_screen_shows found its text
  BudgetSpent,    // the instruction budget ran out first
  Fault,          // something the PC does not provide, or a CPU error: see fault()
};

class PC final : private CpuEvents {
 public:
  // A program is "waiting for a key" when it calls a function that waits
  // (INT 16h 00h, DOS 0Ah) on an empty queue, or when it has polled for a
  // key (INT 16h 01h, DOS 06h) this many times in a row without finding one
  // and without any other BIOS or DOS call in between.
  static constexpr int kPollsMeaningWait = 200;

  explicit PC(Settings settings);
  ~PC();

  // Drive C: and the sandbox's files (host paths relative to the sandbox).
  DosDisk& disk() { return disk_; }
  void write_file(std::string_view relative, std::string_view bytes);
  std::string read_file(std::string_view relative) const;
  bool file_exists(std::string_view relative) const;

  // Loads the program (a DOS path on C:, e.g. "C:\\TEXT.EXE" or "TEXT.EXE")
  // with its command tail (e.g. " /?"). The program path behind the
  // environment is the path as given when it is absolute (so its case can be
  // chosen), else the full path. Throws LoadError when the file is missing
  // or is not an MZ executable, or when memory is too short.
  void start(std::string_view dos_path, std::string_view tail = "");

  // Until the program ends, a fault, a blocking wait for a key, or the budget.
  Stop run(uint64_t budget);
  // The same, and also stops on a polling loop that finds no key.
  Stop run_until_key_wait(uint64_t budget);
  // As run_until_key_wait, and stops once the screen shows `text`
  // (code page 437 bytes; looked for at each clock tick and at every stop,
  // the end of the program included).
  Stop run_until_screen_shows(std::string_view text, uint64_t budget);

  void type(std::string_view text) { keys_.type(text); }
  void press(Key key) { keys_.push(key); }

  // The screen. set_cell and set_cursor prepare a screen before a run.
  Cell cell(int row, int column) const;
  void set_cell(int row, int column, Cell cell);
  void set_cursor(int row, int column) { screen_.set_cursor(row - 1, column - 1); }
  std::string row_text(int row) const;  // the row's characters, 80 bytes
  std::string screen_text() const;      // all rows, each ended by '\n'
  bool screen_shows(std::string_view text) const;
  int rows() const { return screen_.rows(); }
  int columns() const { return screen_.columns(); }
  int cursor_row() const { return screen_.cursor_row() + 1; }
  int cursor_column() const { return screen_.cursor_column() + 1; }
  uint16_t cursor_shape() const { return screen_.cursor_shape(); }
  bool cursor_hidden() const { return screen_.cursor_hidden(); }
  uint8_t border() const { return video_.border(); }
  const std::string& teletype_log() const { return video_.teletype_log(); }  // every byte given to INT 10h 0Eh
  int bells() const { return video_.bells(); }

  // The program.
  bool ended() const { return dos_.ended(); }
  int exit_code() const { return dos_.exit_code(); }
  Termination termination() const { return dos_.termination(); }
  const std::string& fault() const { return fault_; }
  uint16_t psp() const { return dos_.psp(); }
  const std::vector<ExecRecord>& execs() const { return dos_.execs(); }

  // The speaker.
  const std::vector<PortWrite>& port_log() const { return speaker_.log(); }
  std::vector<Tone> tones() const;
  double to_ticks(uint64_t instructions) const;  // at the settings' instructions per tick

  // Counters and time.
  uint64_t instructions() const { return cpu_.instructions(); }
  uint64_t dos_calls() const { return dos_.calls(); }
  uint64_t dos_calls(uint8_t function) const { return dos_.calls(function); }
  uint32_t ticks() const { return clock_.ticks(); }

  // The guest's memory and registers, for tests that look deeper.
  Memory& memory() { return cpu_.memory(); }
  Registers registers() const { return cpu_.registers(); }
  const Settings& settings() const { return settings_; }

 private:
  enum class Goal { End, KeyWait, Screen };
  enum class Pause { None, Exited, WaitingForKey, Fault };

  Stop run_for(uint64_t budget, Goal goal, std::string_view text = {});
  void install_rom();
  void set_fault(const std::string& what);
  void check_cell(int row, int column) const;
  void after_service(Outcome outcome, Registers& r);

  void on_interrupt(uint8_t vector) override;
  uint32_t on_port_in(uint16_t port, int size) override;
  void on_port_out(uint16_t port, int size, uint32_t value) override;

  Settings settings_;
  Cpu cpu_;
  Arena arena_;
  DosDisk disk_;
  Screen screen_;
  BiosVideo video_;
  KeyQueue keys_;
  BiosKeyboard keyboard_;
  Clock clock_;
  Speaker speaker_;
  Dos dos_;

  bool started_ = false;
  bool stop_on_polling_ = false;
  int empty_polls_ = 0;
  Pause pause_ = Pause::None;
  std::string fault_;
};

}  // namespace emu
