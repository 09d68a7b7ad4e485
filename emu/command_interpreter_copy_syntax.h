// The arguments of COPY: which files, in which order, in which mode.
//
// Syntax: COPY [/A|/B] source [/A|/B] [+ source [/A|/B] ...] [destination [/A|/B]]
// Names and "+" may stand with or without blanks between them. A switch,
// written alone or right behind a name ("PAGINOR.COM/b"), applies to the file
// before it and to every file after it until the next switch, as in MS-DOS.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace emu {

enum class CopyMode : uint8_t { Default, Ascii, Binary };

struct CopyFile {
  std::string name;  // as typed, upper case
  CopyMode mode = CopyMode::Default;
};

struct CopyRequest {
  std::vector<CopyFile> sources;
  std::optional<CopyFile> destination;
  CopyMode final_mode = CopyMode::Default;  // for a destination not written out
};

// Fills the request; returns the message COPY answers a malformed command with.
std::optional<std::string> parse_copy(std::string_view arguments, CopyRequest& request);

std::string upper_case(std::string_view text);

}  // namespace emu
