// The environment block a program receives: NAME=VALUE strings, each
// NUL-ended, one more NUL, and from DOS 3.0 on the count word 1 and the
// program path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "emu/settings.h"

namespace emu {

std::vector<std::string> environment_strings(const Settings& settings);
std::vector<uint8_t> build_environment(const Settings& settings, const std::string& program_path);
// The strings of a block in guest form, up to its final NUL.
std::vector<std::string> split_environment(const std::vector<uint8_t>& block);

}  // namespace emu
