#include "maker/file_exists.h"

#include "dos/find_file.h"
#include "maker/paths.h"
#include "maker/quiet_critical_errors.h"

namespace maker {

bool FileExists(const char* path) {
  uint16_t length = 0;
  while (path[length]) ++length;
  if (length > kLongestPath) return false;

  using namespace dos::attribute;
  const QuietCriticalErrors quiet;
  dos::FoundFile found;
  uint16_t code = dos::FindFirst(path, ReadOnly | Hidden | System, found);
  while (code == 0 && (found.attributes & (Directory | Volume))) code = dos::FindNext(found);
  return code == 0;
}

}  // namespace maker
