// Makes a failing input smaller while it keeps failing: first the shortest
// failing start of it, then pieces cut out of it, from halves down to single
// bytes.  Every try costs its size in bytes, and the tries stop when the
// allowance is spent, so that a failing megabyte does not shrink for hours.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace fuzz {

std::string Shrink(std::string failing, size_t bytes_allowed, const std::function<bool(const std::string&)>& fails);

}  // namespace fuzz
