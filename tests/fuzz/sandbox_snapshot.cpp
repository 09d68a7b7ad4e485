/*
 * Walks the sandbox folder into a map from relative path to bytes and attributes, then compares
 * two such maps path by path, so that a test can put a run's changes to the drive into words.
 */
#include "tests/fuzz/sandbox_snapshot.h"

#include <filesystem>

namespace fuzz {

Snapshot TakeSnapshot(emu::PC& pc) {
  Snapshot snapshot;
  const std::filesystem::path& root = pc.disk().root();
  for (const auto& item : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = item.path().lexically_relative(root).generic_string();
    Entry entry;
    entry.folder = item.is_directory();
    if (!entry.folder) entry.bytes = pc.read_file(relative);
    entry.attributes = pc.disk().attributes_of(relative);
    snapshot[relative] = entry;
  }
  return snapshot;
}

std::string Differences(const Snapshot& before, const Snapshot& after) {
  std::string differences;
  for (const auto& [path, entry] : before) {
    const auto now = after.find(path);
    // Each path gives one message at most: a file whose bytes and attributes both changed is
    // reported for its bytes.
    if (now == after.end()) differences += path + " is gone; ";
    else if (now->second.bytes != entry.bytes) differences += path + " changed its bytes; ";
    else if (!(now->second == entry)) differences += path + " changed its attributes; ";
  }
  for (const auto& [path, entry] : after)
    if (!before.count(path)) differences += path + " appeared; ";
  return differences;
}

}  // namespace fuzz
