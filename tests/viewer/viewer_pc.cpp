/*
 * Joins the stub and a payload into a file in the sandbox, starts it on the emulated PC and reads
 * back what it showed. Write the file first, then Start, then Run; the screen and the teletype log
 * mean something only after a Run.
 */
#include "viewer_pc.h"

#include <gtest/gtest.h>

#include <fstream>

namespace viewer::testing {
namespace {

std::string DosPath(std::string name) {
  for (char& c : name)
    if (c == '/') c = '\\';
  return "C:\\" + name;
}

}  // namespace

const std::string& Stub() {
  static const std::string stub = testing_support::ProgramBytes("PAGINOR.COM");
  return stub;
}

std::string PromptWithWipe() {
  std::string s = "more... ";
  // One backspace, blank, backspace for each of the prompt's eight characters, its trailing blank
  // included.
  for (int i = 0; i < 8; ++i) s += "\b \b";
  return s;
}

ViewerPc::ViewerPc(const std::function<void(emu::Settings&)>& adjust) {
  emu::Settings settings;
  // Set before adjust runs, so a test can still change it.
  settings.sandbox = sandbox_.path();
  if (adjust) adjust(settings);
  pc_ = std::make_unique<emu::PC>(settings);
}

void ViewerPc::WriteText(const std::string& payload, const std::string& name) {
  const std::filesystem::path file = sandbox_.path() / name;
  std::filesystem::create_directories(file.parent_path());
  // Binary mode keeps CR LF and Ctrl-Z bytes as they are.
  std::ofstream(file, std::ios::binary) << Stub() << payload;
}

void ViewerPc::StartText(const std::string& payload, const std::string& tail, const std::string& name) {
  WriteText(payload, name);
  Start(name, tail);
}

void ViewerPc::Start(const std::string& name, const std::string& tail) { pc_->start(DosPath(name), tail); }

emu::Stop ViewerPc::Run() {
  const emu::Stop stop = pc_->run_until_key_wait(kBudget);
  // An unexpected stop is reported but still returned, so RunToEnd leaves its loop.
  EXPECT_TRUE(stop == emu::Stop::WaitingForKey || stop == emu::Stop::Exited) << pc_->fault();
  return stop;
}

int ViewerPc::RunToEnd() {
  int prompts = 0;
  while (Run() == emu::Stop::WaitingForKey) {
    ++prompts;
    pc_->press(emu::keys::Space);
  }
  EXPECT_TRUE(pc_->ended());
  EXPECT_EQ(pc_->exit_code(), 0);
  return prompts;
}

std::string ViewerPc::Row(int row) const {
  std::string text = pc_->row_text(row);
  // On a blank row npos + 1 wraps to 0 and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::vector<std::string> ViewerPc::Rows() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= pc_->rows(); ++row) rows.push_back(Row(row));
  return rows;
}

std::string ViewerPc::Shown() const {
  std::string log = pc_->teletype_log();
  const std::string prompt = PromptWithWipe();
  for (size_t at; (at = log.find(prompt)) != std::string::npos;) log.erase(at, prompt.size());
  return log;
}

}  // namespace viewer::testing
