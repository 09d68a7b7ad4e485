/*
 * Parses text such as "c:foo.tx?" into the drive, name and extension bytes of an FCB. One index
 * walks through the text and is passed by reference to the helpers, so each step starts where the
 * one before stopped, and its final value is the count of characters consumed. The flags decide
 * whether a part missing from the text is reset or keeps the bytes the caller put in the FCB.
 */
#include "emu/fcb_parser.h"

#include <algorithm>

#include "emu/layout.h"

namespace emu {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

bool is_separator(char c) { return std::string_view(":.;,=+").find(c) != std::string_view::npos; }

// Characters that end a name or an extension.
bool ends_name(char c) {
  // The cast matters where char is signed: bytes from 80h up would be negative there and would end
  // the name like control characters.
  return uint8_t(c) <= ' ' || std::string_view(".\"/\\[]:|<>+=;,").find(c) != std::string_view::npos;
}

char upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

// Copies one field (name or extension) of `width` characters from text[i],
// blank-padded; '*' fills the rest with '?'. Characters beyond the width are
// skipped up to the end of the field. Returns whether any character was given.
bool take_field(std::string_view text, size_t& i, uint8_t* field, size_t width) {
  const size_t start = i;
  size_t n = 0;
  for (; i < text.size() && !ends_name(text[i]); ++i) {
    if (n == width) continue;
    if (text[i] == '*') {
      std::fill(field + n, field + width, uint8_t('?'));
      n = width;
    } else {
      field[n++] = uint8_t(upper(text[i]));
    }
  }
  std::fill(field + n, field + width, uint8_t(' '));
  return i > start;
}

void skip_blanks(std::string_view text, size_t& i) {
  while (i < text.size() && is_blank(text[i])) ++i;
}

}  // namespace

ParsedName parse_fcb_name(std::string_view text, uint8_t flags, FcbName& fcb,
                          bool (*drive_exists)(uint8_t)) {
  size_t i = 0;
  skip_blanks(text, i);
  if ((flags & parse_flag::kSkipSeparators) && i < text.size() && is_separator(text[i])) {
    ++i;
    skip_blanks(text, i);
  }

  uint8_t result = parse_result::kPlain;
  bool bad_drive = false;
  if (i + 1 < text.size() && text[i + 1] == ':' && upper(text[i]) >= 'A' && upper(text[i]) <= 'Z') {
    const auto drive = uint8_t(upper(text[i]) - 'A' + 1);
    bad_drive = !drive_exists(drive);
    // The drive is stored and parsing goes on even if it does not exist; only the result reports
    // it.
    fcb[fcb::kDrive] = drive;
    i += 2;
  } else if (!(flags & parse_flag::kKeepDrive)) {
    fcb[fcb::kDrive] = 0;
  }

  // take_field blanks its target even when no name is given, so it works on a copy and kKeepName
  // can leave the caller's name alone.
  FcbName parsed = fcb;
  if (take_field(text, i, parsed.data() + fcb::kName, 8) || !(flags & parse_flag::kKeepName))
    std::copy_n(parsed.begin() + fcb::kName, 8, fcb.begin() + fcb::kName);
  if (i < text.size() && text[i] == '.') {
    ++i;
    // A dot counts as an extension given: "FOO." blanks the field whatever kKeepExtension says.
    take_field(text, i, fcb.data() + fcb::kExtension, 3);
  } else if (!(flags & parse_flag::kKeepExtension)) {
    std::fill_n(fcb.begin() + fcb::kExtension, 3, uint8_t(' '));
  }

  if (std::find(fcb.begin() + fcb::kName, fcb.end(), uint8_t('?')) != fcb.end())
    result = parse_result::kWildcards;
  // Comes last because a bad drive outranks wildcards.
  if (bad_drive) result = parse_result::kBadDrive;
  return {i, result};
}

}  // namespace emu
