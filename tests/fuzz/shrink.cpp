#include "tests/fuzz/shrink.h"

namespace fuzz {

std::string Shrink(std::string failing, int tries, const std::function<bool(const std::string&)>& fails) {
  auto attempt = [&](const std::string& smaller) {
    if (tries <= 0) return false;
    --tries;
    return fails(smaller);
  };
  if (attempt("")) return "";
  // The shortest failing start, found by bisection (a failure seen at some
  // byte usually stays when what follows it goes).
  size_t low = 0, high = failing.size();
  while (low + 1 < high && tries > 0) {
    const size_t middle = low + (high - low) / 2;
    if (attempt(failing.substr(0, middle))) high = middle;
    else low = middle;
  }
  failing.resize(high);
  // Pieces cut out anywhere.
  for (size_t piece = failing.size() / 2; piece >= 1 && tries > 0; piece /= 2) {
    for (size_t at = 0; at + piece <= failing.size() && tries > 0;) {
      std::string smaller = failing;
      smaller.erase(at, piece);
      if (attempt(smaller)) failing = std::move(smaller);
      else at += piece;
    }
  }
  return failing;
}

}  // namespace fuzz
