// Running a host program with a time limit, its output going to a file.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {

struct ProcessResult {
  bool finished = false;  // ended by itself within the time (else it was killed)
  int exit_code = -1;
};

// Runs `argv` (looked up on PATH) with `environment` ("NAME=VALUE") added to
// ours, stdout and stderr into `output`; kills it when `limit` has passed.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                         const std::filesystem::path& output, std::chrono::milliseconds limit);

// True when `program` is found on PATH.
bool OnPath(const std::string& program);

}  // namespace acceptance
