/*
 * Puts files and folders below a temporary root on the host and reads them back as raw bytes.
 */
#include "sandbox.h"

#include <fstream>
#include <iterator>

namespace emu::testing {
namespace fs = std::filesystem;

void Sandbox::write(std::string_view relative, std::string_view bytes) const {
  const fs::path path = root() / relative;
  // An output stream creates the file but no folders, so missing parents are made first.
  fs::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the function returns.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Sandbox::make_folder(std::string_view relative) const { fs::create_directories(root() / relative); }

std::optional<std::string> Sandbox::read(std::string_view relative) const {
  std::ifstream in(root() / relative, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace emu::testing
