/*
 * Gives a test a temporary folder of its own for as long as the object lives, and reads built
 * programs as raw bytes.
 */
#include "tests/support/sandbox.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace testing_support {

TempFolder::TempFolder() {
  std::random_device entropy;
  const auto base = std::filesystem::temp_directory_path();
  // create_directory returns false for an existing folder, so a taken name leads to another draw.
  do {
    path_ = base / ("dos-test-" + std::to_string(entropy()));
  } while (!std::filesystem::create_directory(path_));
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string ProgramBytes(std::string_view name) {
  const auto path = std::filesystem::path(DOS_BIN_DIR) / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace testing_support
