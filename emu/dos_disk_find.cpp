// Drive C: directory searches (find first, find next).
//
// The last component is a pattern with the 8.3 rules of DOS: "*" fills the
// rest of its field with '?', '?' also matches the blank padding, "*.*"
// matches names with and without an extension, "NAME" matches only NAME
// without one. Normal, read-only and archive entries are always found;
// hidden, system and directory entries only when their bit is asked for.
// C: has no volume label: a search for the label alone (attributes 08h)
// finds nothing, and the label bit adds nothing to other searches.
//
// A search that matches nothing gives NoMoreFiles (18) from find first as
// from find next; a missing directory or a pattern DOS cannot parse gives
// PathNotFound (3).
#include <sys/stat.h>

#include <ctime>

#include "emu/dos_disk.h"
#include "emu/dos_disk_directory.h"

namespace emu {
namespace {

constexpr uint8_t kSelectable = attr::Hidden | attr::System | attr::Directory;

// DOS packed time and date; DOS cannot show anything before 1980.
void dos_time_and_date(const std::filesystem::path& host, FindResult& found) {
  struct stat status {};
  std::time_t when = ::stat(host.c_str(), &status) == 0 ? status.st_mtime : 0;
  std::tm t{};
  gmtime_r(&when, &t);
  if (t.tm_year < 80) {  // 1 January 1980, midnight
    t.tm_year = 80;
    t.tm_mon = t.tm_hour = t.tm_min = t.tm_sec = 0;
    t.tm_mday = 1;
  }
  found.time = static_cast<uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
  found.date = static_cast<uint16_t>((t.tm_year - 80) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

}  // namespace

DosError DosDisk::find_first(std::string_view pattern, uint16_t search_attributes, FindState& state,
                             FindResult& found) {
  begin_call();
  state.active = false;
  if (auto error = check_ready(CriticalError::Area::Directory, false); error != DosError::None) return error;
  auto parsed = parse_dos_path(pattern, cwd_);
  if (!parsed || !host_directory(root_, parsed->directory)) return fail(DosError::PathNotFound);
  auto fcb = to_fcb(parsed->last, true);
  if (!fcb) return fail(DosError::PathNotFound);
  if (search_attributes == attr::Volume) return fail(DosError::NoMoreFiles);

  state = FindState{join_dos(parsed->directory), *fcb, search_attributes, 0, true};
  return find_next(state, found);
}

DosError DosDisk::find_next(FindState& state, FindResult& found) {
  begin_call();
  if (!state.active) return fail(DosError::NoMoreFiles);
  if (auto error = check_ready(CriticalError::Area::Directory, false); error != DosError::None) return error;
  auto directory = parse_dos_directory("\\" + state.directory, {});
  auto folder = directory ? host_directory(root_, *directory) : std::nullopt;
  if (!folder) {
    state.active = false;
    return fail(DosError::NoMoreFiles);
  }
  const auto entries = list_directory(*folder, directory->empty());
  while (state.next_entry < entries.size()) {
    const HostEntry& entry = entries[state.next_entry++];
    if (!matches(state.pattern, entry.fcb)) continue;
    const uint8_t attributes = attributes_for(child_path(state.directory, entry.name), entry.directory);
    if (attributes & kSelectable & ~state.search_attributes) continue;

    found.attributes = attributes;
    found.name = entry.name;
    std::error_code error;
    const auto size = entry.directory ? 0 : std::filesystem::file_size(entry.host, error);
    found.size = error ? 0 : static_cast<uint32_t>(size);
    dos_time_and_date(entry.host, found);
    return DosError::None;
  }
  state.active = false;
  return fail(DosError::NoMoreFiles);
}

}  // namespace emu
