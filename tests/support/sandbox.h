// What every emulated-PC test needs: a fresh folder that stands for drive C:,
// and the bytes of our DOS programs as the build made them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace testing_support {

// A temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The bytes of a file the build put in the DOS program folder, e.g.
// ProgramBytes("PAGINOR.COM").  Fails the calling test when it is missing.
std::string ProgramBytes(std::string_view name);

}  // namespace testing_support
