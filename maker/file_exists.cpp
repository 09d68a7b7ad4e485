/*
 * Sorts the outcome of a DOS directory search into found, absent or unknown.
 */
#include "maker/file_exists.h"

#include "dos/find_file.h"
#include "maker/paths.h"
#include "maker/quiet_critical_errors.h"

namespace maker {
namespace {

// DOS error codes that say the file is not there.
constexpr uint16_t kFileNotFound = 2, kPathNotFound = 3, kNoMoreFiles = 18;

}  // namespace

Search LookFor(const char* path) {
  uint16_t length = 0;
  while (path[length]) ++length;
  if (length > kLongestPath) return {false, 0};

  using namespace dos::attribute;
  // Declared before the first search so that it covers FindFirst and each FindNext.
  const QuietCriticalErrors quiet;
  dos::FoundFile found;
  uint16_t code = dos::FindFirst(path, ReadOnly | Hidden | System, found);
  while (code == 0 && (found.attributes & (Directory | Volume))) code = dos::FindNext(found);
  // Absence is turned into failure 0 here; the else keeps that 0 from passing for a match.
  if (code == kFileNotFound || code == kPathNotFound || code == kNoMoreFiles) code = 0;
  else if (code == 0) return {true, 0};
  return {false, code};
}

}  // namespace maker
