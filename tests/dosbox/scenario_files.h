// The files the scenarios put on drive C:.
#pragma once

#include <filesystem>
#include <string>

#include "tests/dosbox/comparison.h"

namespace acceptance {

// A text of 70 numbered lines in our own words, CR LF ended, with one line
// wider than the screen and a few characters of the PC character set.  No
// tab: DOSBox's teletype expands tabs, a real BIOS shows their glyph.
std::string StoryText();
// The n-th numbered line of StoryText, as it stands on the screen.
std::string StoryLine(int n);

// PAGINOR.COM and SPLICARD.COM as the build made them, plus `more`.
Files ProgramsAnd(const Files& more);

// Writes the files into the folder; for DOSBox, PILOT.COM as well.
void WriteFiles(const std::filesystem::path& folder, const Files& files);
void WriteDosboxFiles(const std::filesystem::path& folder, const Files& files);

}  // namespace acceptance
