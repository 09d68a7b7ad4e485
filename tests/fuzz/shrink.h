// Makes a failing input smaller while it keeps failing: first the shortest
// failing start of it (halving), then pieces cut out of it, from halves
// down to single bytes, as long as the allowance of tries lasts.
#pragma once

#include <functional>
#include <string>

namespace fuzz {

std::string Shrink(std::string failing, int tries, const std::function<bool(const std::string&)>& fails);

}  // namespace fuzz
