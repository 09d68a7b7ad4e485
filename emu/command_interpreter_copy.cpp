// COPY as MS-DOS COMMAND.COM does it, for files on C:.
//
// Without a switch a single source is copied in binary mode; sources joined
// with "+" are copied in ASCII mode: each up to its first Ctrl-Z, and the
// destination gets one Ctrl-Z at its end. In binary mode every byte is copied
// and nothing is added. "COPY A+B" with no destination appends to A.
//
// Missing sources among others are passed over; when none exists nothing is
// created. The destination is created when the first source is open. A full disk
// leaves the destination as far as it got. Critical errors are answered with
// Fail by the interpreter itself and end the copy. Wildcards are not expanded.
#include "emu/command_interpreter_copy.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "emu/command_interpreter_copy_syntax.h"
#include "emu/dos_disk_names.h"

namespace emu {
namespace {

constexpr uint8_t kEndOfText = 0x1A;  // Ctrl-Z
constexpr uint16_t kChunk = 0x8000;

constexpr std::string_view kNoneCopied = "        0 file(s) copied\r\n";
constexpr std::string_view kOneCopied = "        1 file(s) copied\r\n";
constexpr std::string_view kFileNotFound = "File not found - ";
constexpr std::string_view kPathNotFound = "Path not found\r\n";
constexpr std::string_view kCreationError = "File creation error\r\n";
constexpr std::string_view kDiskFull = "Insufficient disk space\r\n";
constexpr std::string_view kOntoItself = "File cannot be copied onto itself\r\n";
constexpr std::string_view kDestinationLost = "Content of destination lost before copy\r\n";

std::string_view file_part(std::string_view path) {
  const size_t cut = path.find_last_of("\\:");
  return cut == std::string_view::npos ? path : path.substr(cut + 1);
}

// One COPY run: the open destination and the output so far.
class Copier {
 public:
  Copier(DosDisk& disk, const CopyRequest& request) : disk_(disk), request_(request) {}

  std::string run();

 private:
  bool joined() const { return request_.sources.size() > 1; }
  bool ascii(const CopyFile& file) const {
    return file.mode == CopyMode::Ascii || (file.mode == CopyMode::Default && joined());
  }
  std::string destination_name() const;
  std::string full(std::string_view name) const { return disk_.full_path(name).value_or(upper_case(name)); }
  bool create_destination(const std::string& name);
  bool open_for_append(const std::string& name);
  bool append_to_destination(uint16_t source, bool ascii_source);
  bool write(const uint8_t* bytes, uint16_t count);
  bool stop_on_critical(DosError error);
  std::string finish(bool copied);

  DosDisk& disk_;
  const CopyRequest& request_;
  std::optional<uint16_t> destination_;
  std::string output_;
};

std::string Copier::destination_name() const {
  const std::string_view first = request_.sources.front().name;
  if (!request_.destination) return joined() ? std::string(first) : std::string(file_part(first));
  std::string name = request_.destination->name;
  uint16_t attributes = 0;
  const bool is_folder = !name.empty() && (name.back() == '\\' || name.back() == ':' ||
                                           (disk_.get_attributes(name, attributes) == DosError::None &&
                                            (attributes & attr::Directory)));
  if (is_folder) {
    if (name.back() != '\\' && name.back() != ':') name += '\\';
    name += file_part(first);
  }
  return name;
}

std::string Copier::run() {
  const std::string destination = destination_name();
  const std::string destination_full = full(destination);
  const CopyFile& first = request_.sources.front();
  if (full(first.name) == destination_full) {
    uint16_t attributes = 0;
    if (!joined()) {
      output_ += kOntoItself;
      return finish(false);
    }
    if (disk_.get_attributes(first.name, attributes) == DosError::None && !open_for_append(destination)) {
      return finish(false);
    }
  }

  std::optional<std::string> missing;
  for (size_t index = destination_ ? 1 : 0; index < request_.sources.size(); ++index) {
    const CopyFile& source = request_.sources[index];
    if (index > 0 && full(source.name) == destination_full) {
      output_ += kDestinationLost;
      continue;
    }
    uint16_t handle = 0;
    const DosError opened = disk_.open(source.name, 0, handle);
    if (stop_on_critical(opened)) return finish(false);
    if (opened != DosError::None) {
      if (!missing) missing = source.name;
      continue;
    }
    if (joined()) output_ += source.name + "\r\n";
    const bool ok = (destination_ || create_destination(destination)) &&
                    append_to_destination(handle, ascii(source));
    disk_.close(handle);
    if (!ok) return finish(false);
  }
  if (!destination_) {
    output_ += std::string(kFileNotFound) + missing.value_or(first.name) + "\r\n";
    return finish(false);
  }
  const CopyFile target = request_.destination.value_or(CopyFile{destination, request_.final_mode});
  if (ascii(target)) {
    constexpr uint8_t end_of_text[] = {kEndOfText};
    if (!write(end_of_text, 1)) return finish(false);
  }
  return finish(true);
}

bool Copier::create_destination(const std::string& name) {
  uint16_t handle = 0;
  const DosError error = disk_.create(name, 0, handle);
  if (stop_on_critical(error)) return false;
  if (error != DosError::None) {
    output_ += error == DosError::PathNotFound ? kPathNotFound : kCreationError;
    return false;
  }
  destination_ = handle;
  return true;
}

// "COPY A+B A" appends to A: behind its first Ctrl-Z when A is read as ASCII.
bool Copier::open_for_append(const std::string& name) {
  uint16_t handle = 0;
  const DosError error = disk_.open(name, 2, handle);
  if (stop_on_critical(error)) return false;
  if (error != DosError::None) {
    output_ += kCreationError;
    return false;
  }
  destination_ = handle;
  output_ += request_.sources.front().name + "\r\n";
  const bool ascii_source = ascii(request_.sources.front());
  std::vector<uint8_t> buffer(kChunk);
  uint32_t end = 0;
  uint16_t done = 0;
  while (disk_.read(handle, buffer.data(), kChunk, done) == DosError::None && done > 0) {
    const auto stop = std::find(buffer.begin(), buffer.begin() + done, kEndOfText);
    if (ascii_source && stop != buffer.begin() + done) {
      end += static_cast<uint32_t>(stop - buffer.begin());
      break;
    }
    end += done;
  }
  uint32_t position = 0;
  disk_.seek(handle, 0, static_cast<int32_t>(end), position);
  return true;
}

bool Copier::append_to_destination(uint16_t source, bool ascii_source) {
  std::vector<uint8_t> buffer(kChunk);
  for (;;) {
    uint16_t done = 0;
    const DosError error = disk_.read(source, buffer.data(), kChunk, done);
    if (stop_on_critical(error)) return false;
    if (error != DosError::None || done == 0) return true;
    const auto stop = ascii_source ? std::find(buffer.begin(), buffer.begin() + done, kEndOfText)
                                   : buffer.begin() + done;
    const auto count = static_cast<uint16_t>(stop - buffer.begin());
    if (!write(buffer.data(), count)) return false;
    if (count < done) return true;
  }
}

bool Copier::write(const uint8_t* bytes, uint16_t count) {
  if (count == 0) return true;
  uint16_t done = 0;
  const DosError error = disk_.write(*destination_, bytes, count, done);
  if (stop_on_critical(error)) return false;
  if (error != DosError::None || done < count) {
    output_ += kDiskFull;
    return false;
  }
  return true;
}

// COMMAND.COM's own INT 24h handler asks "Abort, Retry, Fail?"; this one
// answers Fail at once, and the copy ends.
bool Copier::stop_on_critical(DosError error) {
  auto critical = disk_.pending_critical();
  if (!DosDisk::is_critical(error) || !critical) return false;
  constexpr std::pair<uint8_t, std::string_view> kDeviceTexts[] = {
      {2, "Not ready"}, {0x0A, "Write fault error"}, {0x0B, "Read fault error"}};
  std::string_view text = "General failure";
  for (const auto& [code, name] : kDeviceTexts) {
    if (code == critical->device_code) text = name;
  }
  output_ += "\r\n" + std::string(text) + (critical->writing ? " writing" : " reading") +
             " drive C\r\nAbort, Retry, Fail?F\r\n";
  disk_.note_failed_on_int24();
  return true;
}

std::string Copier::finish(bool copied) {
  if (destination_) disk_.close(*destination_);
  destination_.reset();
  output_ += copied ? kOneCopied : kNoneCopied;
  return output_;
}

}  // namespace

std::string run_copy(std::string_view arguments, DosDisk& disk) {
  CopyRequest request;
  if (auto refusal = parse_copy(arguments, request)) return *refusal;
  return Copier(disk, request).run();
}

}  // namespace emu
