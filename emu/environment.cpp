/*
 * Builds a program's environment block from the settings and reads such a block back into strings.
 * build_environment lays out what environment_strings selects; split_environment recovers just the
 * strings and stops ahead of the count word and program path.
 */
#include "emu/environment.h"

namespace emu {

namespace {
constexpr uint8_t kFirstDosWithPath = 3;
constexpr uint16_t kPathCount = 1;
}  // namespace

std::vector<std::string> environment_strings(const Settings& settings) {
  std::vector<std::string> strings;
  if (settings.environment_without_strings) return strings;
  if (settings.comspec) strings.push_back("COMSPEC=" + settings.comspec_value);
  strings.insert(strings.end(), settings.extra_environment.begin(), settings.extra_environment.end());
  return strings;
}

std::vector<uint8_t> build_environment(const Settings& settings, const std::string& program_path) {
  std::vector<uint8_t> block;
  for (const std::string& s : environment_strings(settings)) {
    block.insert(block.end(), s.begin(), s.end());
    block.push_back(0);
  }
  // Ends the list; with no strings it is the block's first byte, and split_environment returns an
  // empty vector.
  block.push_back(0);
  if (settings.dos_major >= kFirstDosWithPath) {
    block.push_back(uint8_t(kPathCount));
    block.push_back(uint8_t(kPathCount >> 8));
    block.insert(block.end(), program_path.begin(), program_path.end());
    block.push_back(0);
  }
  return block;
}

std::vector<std::string> split_environment(const std::vector<uint8_t>& block) {
  std::vector<std::string> strings;
  size_t i = 0;
  // The size check ends the loop in a block that lacks the final NUL.
  while (i < block.size() && block[i] != 0) {
    std::string s;
    while (i < block.size() && block[i] != 0) s.push_back(char(block[i++]));
    strings.push_back(s);
    ++i;
  }
  return strings;
}

}  // namespace emu
