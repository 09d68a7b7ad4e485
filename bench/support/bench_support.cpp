/*
 * Loads built DOS programs whole from DOS_BIN_DIR and prepares the folder an emulated PC uses as
 * its drive.
 */
#include "bench/support/bench_support.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bench_support {

std::string ProgramBytes(std::string_view name) {
  const auto path = std::filesystem::path(DOS_BIN_DIR) / name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

emu::Settings FreshSandbox(std::string_view name) {
  const auto sandbox = std::filesystem::temp_directory_path() / name;
  // Clears what an earlier run left under this name, so two live PCs must not share a name.
  std::filesystem::remove_all(sandbox);
  std::filesystem::create_directories(sandbox);
  emu::Settings settings;
  settings.sandbox = sandbox;
  return settings;
}

}  // namespace bench_support
