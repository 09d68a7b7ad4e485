// Running the real SPLICARD.COM on the emulated PC: a fresh drive C: with
// the maker at the root and PAGINOR.COM in the current directory, and a few
// steps a test takes over and over (type an entry, run to the next wait).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace maker_test {

constexpr uint64_t kBudget = 60'000'000;

// Attributes: foreground + 16 x background (+ 128 blinking).
constexpr uint8_t Attribute(int foreground, int background) {
  return uint8_t((foreground & 15) | (foreground & 16) << 3 | (background & 7) << 4);
}

struct Setup {
  std::string current_directory;  // DOS form without drive: "" or "SUB\DIR"
  bool stub = true;               // PAGINOR.COM in the current directory
  bool comspec = true;
  std::string comspec_value = "C:\\COMMAND.COM";
  std::optional<uint64_t> disk_full_after;  // bytes that may still be written
  std::vector<std::string> environment;     // more strings, after COMSPEC
  uint32_t interpreter_bytes = 32 * 1024;   // the memory the command interpreter needs
  std::vector<emu::DiskFaults::FailingCall> failing_calls;  // DOS calls that fail
};

// A DOS directory path of exactly `length` characters, in 8.3 components.
inline std::string DirectoryOfLength(int length) {
  std::string path;
  char letter = 'A';
  while (length - int(path.size()) > 9) path += std::string(8, letter++) + "\\";
  const int rest = length - int(path.size());
  if (rest == 9) return path + std::string(7, letter) + "\\Z";
  return path + std::string(rest, letter);
}

class Maker {
 public:
  explicit Maker(const Setup& setup = {}) {
    emu::Settings settings;
    settings.sandbox = folder_.path();
    settings.current_directory = setup.current_directory;
    settings.comspec = setup.comspec;
    settings.comspec_value = setup.comspec_value;
    settings.faults.disk_full_after = setup.disk_full_after;
    settings.extra_environment = setup.environment;
    settings.command_interpreter_bytes = setup.interpreter_bytes;
    settings.faults.failing_calls = setup.failing_calls;
    std::filesystem::create_directories(folder_.path() / HostPath(setup.current_directory));
    pc_ = std::make_unique<emu::PC>(settings);
    pc_->write_file("SPLICARD.COM", testing_support::ProgramBytes("SPLICARD.COM"));
    if (setup.stub) Write("PAGINOR.COM", Stub());
  }

  emu::PC& pc() { return *pc_; }
  const std::filesystem::path& sandbox() const { return folder_.path(); }

  // The bytes of the stub as the build made it.
  static std::string Stub() { return testing_support::ProgramBytes("PAGINOR.COM"); }

  // Files in the current directory (DOS names relative to it).
  void Write(std::string_view name, std::string_view bytes) { pc_->write_file(Here(name), bytes); }
  bool Exists(std::string_view name) const { return pc_->file_exists(Here(name)); }
  std::string Read(std::string_view name) const { return pc_->read_file(Here(name)); }
  std::string Here(std::string_view name) const {
    const std::string dir = HostPath(pc_->settings().current_directory);
    return dir.empty() ? std::string(name) : dir + "/" + std::string(name);
  }

  // Starts the maker and runs it until it waits for the name.
  void Start() {
    pc_->start("C:\\SPLICARD.COM");
    WaitForKey();
  }
  // Types the entry and Enter, then runs to the next wait for a key.
  void Enter(std::string_view entry) {
    pc_->type(entry);
    pc_->press(emu::keys::Enter);
    WaitForKey();
  }
  // Name and extension, then runs until the maker waits again (the final
  // key or the error box).
  void Build(std::string_view name, std::string_view extension) {
    Enter(name);
    Enter(extension);
  }
  void WaitForKey() {
    const emu::Stop stop = pc_->run_until_key_wait(kBudget);
    ASSERT_EQ(stop, emu::Stop::WaitingForKey) << pc_->fault() << "\n" << pc_->screen_text();
  }
  // Presses a key and runs until the program ends.
  void Leave(emu::Key key) {
    pc_->press(key);
    ASSERT_EQ(pc_->run(kBudget), emu::Stop::Exited) << pc_->fault();
    EXPECT_EQ(pc_->exit_code(), 0);
  }

  std::string Text(int row, int column, int length) const { return pc_->row_text(row).substr(column - 1, length); }
  // The error number the box shows on row 11 from column 49, "" for none.
  std::string ErrorShown() const {
    const std::string label = Text(11, 30, 19);
    if (label != "Zentraplex ERROR # ") return "";
    std::string digits;
    for (int column = 49; column <= 52 && std::isdigit(uint8_t(pc_->cell(11, column).character)); ++column)
      digits += char(pc_->cell(11, column).character);
    return digits;
  }

 private:
  static std::string HostPath(std::string dos) {
    for (char& c : dos)
      if (c == '\\') c = '/';
    return dos;
  }

  testing_support::TempFolder folder_;
  std::unique_ptr<emu::PC> pc_;
};

}  // namespace maker_test
