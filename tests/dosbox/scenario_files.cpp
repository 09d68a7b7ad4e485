/*
 * Builds the scenario files in memory, as names with their bytes, and writes them into a folder.
 * StoryText is put together from StoryLine, so a test can ask for one line and get just what the
 * file holds.
 */
#include "tests/dosbox/scenario_files.h"

#include <cstdio>
#include <fstream>

namespace acceptance {
namespace {

constexpr const char* kPhrases[] = {
    "the ferry leaves the harbour before the sun is up,",
    "a gull follows it out past the breakwater,",
    "the engine hums a tune that nobody taught it,",
    "and the passengers read, or sleep, or watch the grey water.",
};

constexpr int kLines = 70;
constexpr int kWideLine = 30;     // wider than the screen
constexpr int kGlyphLine = 31;    // box and shade characters

}  // namespace

std::string StoryLine(int n) {
  char number[8];
  // The number takes two digits and a blank: n = 5 gives "05 " and, as 5 % 4 is 1, the second
  // phrase.
  std::snprintf(number, sizeof number, "%02d ", n);
  std::string line = number;
  line += kPhrases[n % 4];
  if (n == kWideLine) line += " It goes on and on, past the last column, so the teletype wraps it onto the next row.";
  if (n == kGlyphLine) line += " \xB0\xB1\xB2\xDB \xC9\xCD\xBB \x9B\x9C\x9D";
  return line;
}

std::string StoryText() {
  std::string text = "THE MORNING FERRY\r\n\r\n";
  for (int n = 1; n <= kLines; ++n) text += StoryLine(n) + "\r\n";
  return text;
}

Files ProgramsAnd(const Files& more) {
  Files files = more;
  // Set after the copy, so the built programs replace entries of the same name in `more`.
  for (const char* name : {"PAGINOR.COM", "SPLICARD.COM"}) files[name] = testing_support::ProgramBytes(name);
  return files;
}

void WriteFiles(const std::filesystem::path& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    // Binary mode keeps CR LF pairs and program bytes as they are.
    std::ofstream out(folder / name, std::ios::binary);
    out << bytes;
  }
}

void WriteDosboxFiles(const std::filesystem::path& folder, const Files& files) {
  WriteFiles(folder, files);
  WriteFiles(folder, {{"PILOT.COM", testing_support::ProgramBytes("PILOT.COM")}});
}

}  // namespace acceptance
