// The host side of drive C: folders listed and searched under their DOS names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "emu/dos_disk.h"
#include "emu/dos_disk_names.h"

namespace emu {

struct HostEntry {
  std::string name;  // DOS name, "." and ".." included in subdirectories
  FcbName fcb;
  std::filesystem::path host;
  bool directory = false;
};

// The entries of a host folder that DOS can see, in a fixed order: "." and
// ".." first (not at the root), then by name. Host names that are not valid
// 8.3 names are left out; of two host names with the same DOS name the first
// in byte order wins.
std::vector<HostEntry> list_directory(const std::filesystem::path& folder, bool is_root);

// The entry of that DOS name in a host folder.
std::optional<HostEntry> find_entry(const std::filesystem::path& folder, const std::string& name);

// The host folder of a DOS directory, when every step of it exists.
std::optional<std::filesystem::path> host_directory(const std::filesystem::path& root,
                                                    const std::vector<std::string>& directory);

// Where a path for open, create, delete or get-attributes leads.
struct DosDisk::Resolved {
  std::vector<std::string> directory;   // the folder that holds the entry, or the folder
  std::filesystem::path host_directory; // itself for a path ending in "." or ".."
  std::string name;                     // its 8.3 name; "" when the path names the folder itself
  std::optional<HostEntry> entry;       // the existing entry, if any
  std::string canonical;                // "DIR\NAME.EXT"

  bool exists() const { return entry.has_value(); }
  bool is_directory() const { return entry && entry->directory; }
};

}  // namespace emu
