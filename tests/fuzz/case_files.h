// The replay folder: every payload that once failed is kept there as a
// small file, and the suite shows each of them again on every run.
//
// A case file is one line of text naming the display and the key seed, then
// the payload's bytes, untouched:
//
//   rows=25 colour=1 ega=1 keys=12345
//   <payload bytes up to the end of the file>
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/fuzz/viewer_run.h"

namespace fuzz {

struct SavedCase {
  std::filesystem::path file;
  Display display;
  uint64_t key_seed = 0;
  std::string payload;
};

// The folder in the source tree (tests/fuzz/cases).
std::filesystem::path ReplayFolder();

// Every *.case file of the folder, in name order.
std::vector<SavedCase> LoadCases(const std::filesystem::path& folder);

// Writes the case as <stem>.case into the folder; returns the file's path.
std::filesystem::path SaveCase(const std::filesystem::path& folder, const std::string& stem, const SavedCase& c);

}  // namespace fuzz
