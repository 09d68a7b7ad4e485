#include "tests/fuzz/shrink.h"

namespace fuzz {

std::string Shrink(std::string failing, size_t bytes_allowed, const std::function<bool(const std::string&)>& fails) {
  size_t left = bytes_allowed;
  auto attempt = [&](const std::string& smaller) {
    if (smaller.size() > left) {
      left = 0;
      return false;
    }
    left -= smaller.size();
    return fails(smaller);
  };
  // The shortest failing start: doubling from a short one (cheap when the
  // fault shows early), then halving the gap.
  size_t passing = 0, failing_start = failing.size();
  for (size_t length = 64; length < failing.size() && left; length *= 2) {
    if (attempt(failing.substr(0, length))) {
      failing_start = length;
      break;
    }
    passing = length;
  }
  while (passing + 1 < failing_start && left) {
    const size_t middle = passing + (failing_start - passing) / 2;
    if (attempt(failing.substr(0, middle))) failing_start = middle;
    else passing = middle;
  }
  failing.resize(failing_start);
  // Pieces cut out anywhere.
  for (size_t piece = failing.size() / 2; piece >= 1 && left; piece /= 2) {
    for (size_t at = 0; at + piece <= failing.size() && left;) {
      std::string smaller = failing;
      smaller.erase(at, piece);
      if (attempt(smaller)) failing = std::move(smaller);
      else at += piece;
    }
  }
  return failing;
}

}  // namespace fuzz
