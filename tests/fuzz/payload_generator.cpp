#include "tests/fuzz/payload_generator.h"

#include <iterator>

#include "tests/fuzz/pager_model.h"

namespace fuzz {
namespace {

constexpr char kCtrlZ = 0x1A;

// Lengths at which a line's row count changes on an 80-column screen.
constexpr int kRowEdges[] = {79, 80, 81, 159, 160, 161, 239, 240, 241};

char Printable(Random& random) { return char(random.Between(' ', '~')); }

// Any byte but Ctrl-Z, so that the text goes on.
char AnyButEnd(Random& random) {
  const char c = char(random.Byte());
  return c == kCtrlZ ? 'z' : c;
}

void Repeat(std::string& out, size_t count, char (*make)(Random&), Random& random) {
  for (size_t i = 0; i < count; ++i) out += make(random);
}

// One piece of a mixed text.
void AddPiece(std::string& out, Random& random) {
  switch (random.Below(14)) {
    case 0: case 1: Repeat(out, size_t(random.Between(1, 12)), Printable, random); break;
    case 2: out += "\r\n"; break;
    case 3: out += '\r'; break;
    case 4: out += '\n'; break;
    case 5: out += "\r\r"; break;
    case 6: out += "\n\r"; break;
    case 7: out += '\t'; break;
    case 8: out.append(size_t(random.Between(1, 4)), '\0'); break;
    case 9:
      for (int i = int(random.Between(1, 20)); i > 0; --i) out += char(random.Between(0x80, 0xFF));
      break;
    case 10: {  // control bytes other than the line end and Ctrl-Z
      static constexpr char kControls[] = "\x01\x07\x08\x0B\x0C\x1B\x1F\x7F";
      out += kControls[random.Below(sizeof kControls - 1)];
      break;
    }
    case 11: Repeat(out, size_t(random.Between(1, 40)), AnyButEnd, random); break;
    case 12:
      Repeat(out, size_t(kRowEdges[random.Below(std::size(kRowEdges))]), Printable, random);
      break;
    case 13:
      if (random.OneIn(4)) out += kCtrlZ;  // rarely: the text ends here
      break;
  }
}

std::string Mixed(Random& random, size_t pieces) {
  std::string out;
  for (size_t i = 0; i < pieces; ++i) AddPiece(out, random);
  return out;
}

std::string RandomBytes(Random& random) {
  std::string out;
  const size_t size = size_t(random.Between(0, 2048));
  const bool ends = random.OneIn(2);  // half of them may hold a Ctrl-Z
  for (size_t i = 0; i < size; ++i) out += ends ? char(random.Byte()) : AnyButEnd(random);
  return out;
}

std::string DenseEnds(Random& random) {
  static constexpr const char* kEnds[] = {"\r\n", "\r", "\n", "\r\r", "\n\r"};
  std::string out;
  const size_t size = size_t(random.Between(5 * 1024, 13 * 1024));
  while (out.size() < size) {
    Repeat(out, size_t(random.Between(0, 3)), Printable, random);
    out += kEnds[random.Below(std::size(kEnds))];
  }
  return out;
}

// Lengths where the line store's pieces begin and end; case `variant`
// takes the edge of its number, so that a few cases meet them all.
constexpr size_t kStoreEdges[] = {kLineStore - 1, kLineStore,         kLineStore + 1,
                                  2 * kLineStore, 2 * kLineStore + 1, 32000};

void AddLongLine(std::string& out, size_t length, Random& random) {
  static constexpr const char* kEnds[] = {"\r\n", "\r", "", "\n", "\r\r"};
  out += Mixed(random, size_t(random.Between(0, 6)));
  // Mostly printable, with a lone LF or a tab here and there.
  for (size_t i = 0; i < length; ++i) out += random.OneIn(500) ? (random.OneIn(2) ? '\n' : '\t') : Printable(random);
  out += kEnds[random.Below(std::size(kEnds))];
}

std::string LongLines(Random& random, uint64_t variant) {
  std::string out;
  AddLongLine(out, kStoreEdges[variant % std::size(kStoreEdges)], random);
  if (random.OneIn(2)) AddLongLine(out, size_t(random.Between(kLineStore, 4 * kLineStore)), random);
  return out;
}

std::string Megabytes(Random& random) {
  std::string out;
  const size_t size = size_t(random.Between(1 << 20, 9 << 17));
  while (out.size() < size) {
    AddPiece(out, random);
    if (!out.empty() && out.back() == kCtrlZ) out.back() = '\r';  // the whole megabyte is text
  }
  return out;
}

}  // namespace

std::string_view NameOf(PayloadKind kind) {
  switch (kind) {
    case PayloadKind::Mixed: return "mixed";
    case PayloadKind::RandomBytes: return "random-bytes";
    case PayloadKind::DenseEnds: return "dense-line-ends";
    case PayloadKind::LongLines: return "long-lines";
    case PayloadKind::Megabytes: return "megabytes";
  }
  return "?";
}

std::string MakePayload(PayloadKind kind, Random& random, uint64_t variant) {
  switch (kind) {
    case PayloadKind::Mixed: return Mixed(random, size_t(random.Between(0, 60)));
    case PayloadKind::RandomBytes: return RandomBytes(random);
    case PayloadKind::DenseEnds: return DenseEnds(random);
    case PayloadKind::LongLines: return LongLines(random, variant);
    case PayloadKind::Megabytes: return Megabytes(random);
  }
  return {};
}

}  // namespace fuzz
