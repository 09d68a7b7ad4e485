// A temporary host folder that stands for drive C: during one test, with
// helpers to put files in it and read them back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/sandbox.h"

namespace emu::testing {

class Sandbox {
 public:
  const std::filesystem::path& root() const { return folder_.path(); }
  // Paths relative to the root, '/' separated, exactly as the host spells them.
  void write(std::string_view relative, std::string_view bytes) const;
  void make_folder(std::string_view relative) const;
  std::optional<std::string> read(std::string_view relative) const;  // nullopt when absent

 private:
  testing_support::TempFolder folder_;
};

}  // namespace emu::testing
