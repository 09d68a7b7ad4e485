/*
 * Keeps fuzz cases on disk, each as one header line of settings followed by the raw payload.
 * Saving and loading share that layout: the field names written by Header must be the ones
 * ReadHeader accepts, and the first newline separates the two parts. A bad header throws and ends
 * the whole load, while a missing folder just gives no cases.
 */
#include "tests/fuzz/case_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace fuzz {
namespace {

constexpr const char* kExtension = ".case";

std::string Header(const SavedCase& c) {
  std::ostringstream line;
  line << "rows=" << c.display.rows << " colour=" << c.display.colour << " ega=" << c.display.ega
       << " keys=" << c.key_seed << "\n";
  return line.str();
}

// Reads "name=number" fields of the header line.
void ReadHeader(const std::string& line, SavedCase& c) {
  // Fields may come in any order, and one that is left out keeps the value the case already had.
  std::istringstream fields(line);
  for (std::string field; fields >> field;) {
    const size_t equals = field.find('=');
    if (equals == std::string::npos) throw std::runtime_error("bad field " + field + " in " + c.file.string());
    const std::string name = field.substr(0, equals);
    const uint64_t value = std::stoull(field.substr(equals + 1));
    if (name == "rows") c.display.rows = int(value);
    else if (name == "colour") c.display.colour = value != 0;
    else if (name == "ega") c.display.ega = value != 0;
    else if (name == "keys") c.key_seed = value;
    else throw std::runtime_error("unknown field " + name + " in " + c.file.string());
  }
}

}  // namespace

std::filesystem::path ReplayFolder() { return FUZZ_CASE_DIR; }

std::vector<SavedCase> LoadCases(const std::filesystem::path& folder) {
  std::vector<SavedCase> cases;
  if (!std::filesystem::is_directory(folder)) return cases;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != kExtension) continue;
    SavedCase c;
    // Set before the header is read, because the error messages name this file.
    c.file = entry.path();
    std::ifstream in(entry.path(), std::ios::binary);
    std::string header;
    std::getline(in, header);
    ReadHeader(header, c);
    // Everything after the first newline is taken unchanged, including further newlines and zero
    // bytes.
    c.payload.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    cases.push_back(std::move(c));
  }
  // Directory iteration has no fixed order, so sorting by path makes the order of cases
  // repeatable.
  std::sort(cases.begin(), cases.end(), [](const SavedCase& a, const SavedCase& b) { return a.file < b.file; });
  return cases;
}

std::filesystem::path SaveCase(const std::filesystem::path& folder, const std::string& stem, const SavedCase& c) {
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / (stem + kExtension);
  // An existing file with the same stem is overwritten.
  std::ofstream(file, std::ios::binary) << Header(c) << c.payload;
  return file;
}

}  // namespace fuzz
