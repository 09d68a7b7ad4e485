/*
 * Maps DOS names onto host folders by listing a folder and comparing names. list_directory does
 * the reading, find_entry searches its result, and host_directory repeats that search for each
 * step of a path. Nothing is cached, so changes on the host show at the next call.
 */
#include "emu/dos_disk_directory.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace emu {
namespace fs = std::filesystem;

std::vector<HostEntry> list_directory(const fs::path& folder, bool is_root) {
  std::vector<std::pair<std::string, fs::directory_entry>> host;
  std::error_code error;
  for (const auto& item : fs::directory_iterator(folder, error)) {
    host.emplace_back(item.path().filename().string(), item);
  }
  // The iterator's order is unspecified. Sorting makes the winner among equal DOS names
  // predictable: Readme.txt comes before readme.txt.
  std::sort(host.begin(), host.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });

  std::vector<HostEntry> entries;
  auto add = [&entries](std::string name, fs::path path, bool directory) {
    const FcbName fcb = *to_fcb(name, false);
    entries.push_back({std::move(name), fcb, std::move(path), directory});
  };
  if (!is_root) {
    add(".", folder, true);
    add("..", folder.parent_path(), true);
  }
  const size_t first_named = entries.size();
  std::set<std::string> taken;
  for (const auto& [host_name, item] : host) {
    auto name = dos_name_of_host(host_name);
    if (name && taken.insert(*name).second) add(*name, item.path(), item.is_directory(error));
  }
  // Host byte order can differ from DOS name order. find_next resumes by index, so the order must
  // be repeatable.
  std::sort(entries.begin() + first_named, entries.end(),
            [](const HostEntry& a, const HostEntry& b) { return a.name < b.name; });
  return entries;
}

std::optional<HostEntry> find_entry(const fs::path& folder, const std::string& name) {
  // Passing true leaves out "." and "..", so they are not found here.
  for (auto& entry : list_directory(folder, true)) {
    if (entry.name == name) return std::move(entry);
  }
  return std::nullopt;
}

std::optional<fs::path> host_directory(const fs::path& root,
                                       const std::vector<std::string>& directory) {
  fs::path folder = root;
  for (const auto& step : directory) {
    auto entry = find_entry(folder, step);
    if (!entry || !entry->directory) return std::nullopt;
    folder = entry->host;
  }
  return folder;
}

}  // namespace emu
