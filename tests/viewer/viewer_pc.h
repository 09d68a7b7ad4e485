// Runs the real PAGINOR.COM, bare or as the front of a text-bearing
// executable, on the emulated PC in a fresh sandbox folder.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "emu/pc.h"
#include "tests/support/sandbox.h"

namespace viewer::testing {

// The bytes of the built stub.
const std::string& Stub();

class ViewerPc {
 public:
  static constexpr uint64_t kBudget = 400'000'000;

  // `adjust` tailors the settings (rows, colour, DOS version...).
  explicit ViewerPc(const std::function<void(emu::Settings&)>& adjust = {});
  ViewerPc(const ViewerPc&) = delete;
  ViewerPc& operator=(const ViewerPc&) = delete;

  const std::filesystem::path& sandbox() const { return sandbox_.path(); }
  emu::PC& pc() { return *pc_; }
  emu::PC* operator->() { return pc_.get(); }

  // Writes the stub followed by `payload` to `name` (host path in the
  // sandbox, '/' separated).
  void WriteText(const std::string& payload, const std::string& name = "TEXT.EXE");
  // Starts C:\NAME.
  void Start(const std::string& name, const std::string& tail = "");
  // Both.
  void StartText(const std::string& payload, const std::string& tail = "", const std::string& name = "TEXT.EXE");

  // Runs to the next key wait or the end.
  emu::Stop Run();
  // Presses Space at every more prompt until the program ends; the number
  // of prompts met.
  int RunToEnd();

  // Rows 1..n of the screen without their trailing blanks.
  std::vector<std::string> Rows() const;
  std::string Row(int row) const;
  // Every byte the program wrote, with each more prompt and its wipe taken
  // out, so that what is left is the text with the line ends the pager put.
  std::string Shown() const;

 private:
  testing_support::TempFolder sandbox_;
  std::unique_ptr<emu::PC> pc_;
};

// The prompt as the teletype receives it, and its wipe.
std::string PromptWithWipe();

}  // namespace viewer::testing
