// The payload cut into lines: line ends, the end of the text, lines longer
// than the store, and every way the bytes can arrive from DOS.
#include "viewer/line_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace viewer {
namespace {

// The payload as DOS hands it out: at most `chunk` bytes a read, and from
// `fail_at` on every read fails (gives nothing).
struct Source {
  std::string bytes;
  size_t chunk = 0;
  size_t fail_at = std::string::npos;
  size_t position = 0;
  int reads = 0;
};
Source source;

uint16_t ReadSource(char* to, uint16_t count) {
  ++source.reads;
  const size_t end = std::min({source.bytes.size(), source.fail_at, source.position + std::min<size_t>(count, source.chunk)});
  const size_t n = end > source.position ? end - source.position : 0;
  std::copy_n(source.bytes.data() + source.position, n, to);
  source.position += n;
  return uint16_t(n);
}

// Every line up to and including the last one (a runaway reader stops the
// test after a bound).
template <uint16_t Capacity, uint16_t ReadAhead = 4096>
std::vector<std::string> ReadAll(const std::string& bytes, size_t chunk, size_t fail_at = std::string::npos) {
  source = Source{bytes, chunk, fail_at};
  auto reader = std::make_unique<LineReader<Capacity, ReadAhead, ReadSource>>();
  std::vector<std::string> lines;
  for (size_t guard = 0; guard < bytes.size() + 4; ++guard) {
    const Line line = reader->Next();
    lines.emplace_back(line.text.data, line.text.length);
    if (line.last) return lines;
  }
  ADD_FAILURE() << "no last line";
  return lines;
}

struct Case {
  const char* name;
  std::string payload;
  std::vector<std::string> lines;  // the last one carries the end of the text
};

const std::string kBytesAbove7F = "\x80\xB0\xDB\xFF";

const Case kCases[] = {
    {"CrLfEnded", "A\r\nB\r\n", {"A", "B", ""}},
    {"NoFinalLineEnd", "A\r\nB", {"A", "B"}},
    {"FinalLoneCr", "A\r\nB\r", {"A", "B"}},
    {"LoneCrEndsALine", "A\rB\rC", {"A", "B", "C"}},
    {"CrCrGivesAnEmptyLine", "A\r\rB", {"A", "", "B"}},
    {"LfCrEndsALineHoldingLf", "A\n\rB", {"A\n", "B"}},
    {"LoneLfBelongsToTheLine", "A\nB\r\n", {"A\nB", ""}},
    {"CrLfLfKeepsTheSecondLf", "A\r\n\nB", {"A", "\nB"}},
    {"CtrlZEndsTheText", std::string("A\r\nB\x1A" "C\r\n"), {"A", "B"}},
    {"CtrlZAfterCrEndsAtOnce", std::string("A\r\x1A" "B"), {"A"}},
    {"CtrlZAfterCrLfGivesAnEmptyLine", std::string("A\r\n\x1A"), {"A", ""}},
    {"CtrlZFirst", std::string("\x1A" "A"), {""}},
    {"Empty", "", {""}},
    {"OnlyCrLf", "\r\n", {"", ""}},
    {"OnlyCr", "\r", {""}},
    {"ControlBytesAndNulStayInTheLine", std::string("a\tb\0c\x07\x08\x1B", 8) + "\r\nx", {std::string("a\tb\0c\x07\x08\x1B", 8), "x"}},
    {"BytesFrom80hUp", kBytesAbove7F + "\r\n" + kBytesAbove7F, {kBytesAbove7F, kBytesAbove7F}},
    {"QuoteAndComma", "\"\r\n,", {"\"", ","}},
};

class LineReaderTest : public ::testing::TestWithParam<size_t> {};

TEST_P(LineReaderTest, CutsEveryPayloadAsDosWouldDeliverIt) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadAll<4096>(c.payload, GetParam()), c.lines);
    // A line store barely larger than the longest line of these cases, and
    // a read-ahead smaller than most of them.
    EXPECT_EQ((ReadAll<10, 3>(c.payload, GetParam())), c.lines);
  }
}

// Reads of one byte, a few bytes and as much as asked for.
INSTANTIATE_TEST_SUITE_P(ReadSizes, LineReaderTest, ::testing::Values(1, 2, 3, 7, 65535));

std::string Numbered(size_t count) {
  std::string s;
  for (size_t i = 0; i < count; ++i) s += char('0' + i % 10);
  return s;
}

TEST(LineReader, LongLineComesInStoreSizedPiecesWithNothingLostOrDoubled) {
  const std::string line = Numbered(25);
  for (size_t chunk : {1, 4, 8, 65535}) {
    SCOPED_TRACE(chunk);
    EXPECT_EQ(ReadAll<8>(line + "\r\nZ", chunk),
              (std::vector<std::string>{line.substr(0, 8), line.substr(8, 8), line.substr(16, 8), line.substr(24), "Z"}));
    EXPECT_EQ(ReadAll<8>(line, chunk), (std::vector<std::string>{line.substr(0, 8), line.substr(8, 8), line.substr(16, 8), line.substr(24)}));
  }
}

TEST(LineReader, LinesAroundTheSizeOfTheStore) {
  for (size_t chunk : {1, 8, 65535}) {
    SCOPED_TRACE(chunk);
    EXPECT_EQ((ReadAll<8, 8>("1234567\r\nabc", chunk)), (std::vector<std::string>{"1234567", "abc"}));
    EXPECT_EQ((ReadAll<8, 8>("1234567\r", chunk)), (std::vector<std::string>{"1234567"}));
    EXPECT_EQ((ReadAll<8, 8>("1234567\rx", chunk)), (std::vector<std::string>{"1234567", "x"}));
    EXPECT_EQ((ReadAll<8, 8>(std::string("1234567\r\x1A"), chunk)), (std::vector<std::string>{"1234567"}));
    // A line exactly as long as the store is one line, not a piece.
    EXPECT_EQ((ReadAll<8, 8>("12345678\r\n", chunk)), (std::vector<std::string>{"12345678", ""}));
    EXPECT_EQ((ReadAll<8, 8>("12345678\r\nab", chunk)), (std::vector<std::string>{"12345678", "ab"}));
    EXPECT_EQ((ReadAll<8, 8>("12345678", chunk)), (std::vector<std::string>{"12345678"}));
    EXPECT_EQ((ReadAll<8, 8>(std::string("12345678\x1A"), chunk)), (std::vector<std::string>{"12345678"}));
  }
}

TEST(LineReader, ReadsLinesOf32000BytesWholeInTheViewersStore) {
  const std::string line = Numbered(32000);
  const std::string payload = "x\r\n" + line + "\r\n" + line;
  EXPECT_EQ(ReadAll<32768>(payload, 65535), (std::vector<std::string>{"x", line, line}));
}

TEST(LineReader, HundredThousandBytesWithoutCrArriveInOrder) {
  const std::string line = Numbered(100000);
  std::string joined;
  for (const std::string& piece : ReadAll<32768>(line, 65535)) {
    EXPECT_LE(piece.size(), 32768u);
    joined += piece;
  }
  EXPECT_EQ(joined, line);
}

TEST(LineReader, ReadFailureEndsTheTextAfterTheBytesReadBeforeIt) {
  EXPECT_EQ(ReadAll<4096>("AB\r\nCDEF\r\n", 1, 6), (std::vector<std::string>{"AB", "CD"}));
  EXPECT_EQ(ReadAll<4096>("AB\r\nCD", 65535, 0), (std::vector<std::string>{""}));
  // Failing right behind a CR: the line it ends is the last one.
  EXPECT_EQ(ReadAll<4096>("AB\r\nCD", 1, 3), (std::vector<std::string>{"AB"}));
}

TEST(LineReader, AfterTheEndEveryLineIsAnEmptyLastOne) {
  for (const std::string& payload : {std::string("A"), std::string("A\x1A" "B")}) {
    source = Source{payload, 65535};
    auto reader = std::make_unique<LineReader<16, 4, ReadSource>>();
    ASSERT_TRUE(reader->Next().last);
    for (int i = 0; i < 3; ++i) {
      const Line line = reader->Next();
      EXPECT_TRUE(line.last);
      EXPECT_EQ(line.text.length, 0);
    }
  }
}

TEST(LineReader, SkipsAStubOfAnySizeBeforeTheText) {
  for (size_t chunk : {1, 7, 65535}) {
    SCOPED_TRACE(chunk);
    const std::string stub(5000, 'S');
    source = Source{stub + "A\r\nB", chunk};
    auto reader = std::make_unique<LineReader<16, 64, ReadSource>>();
    reader->Skip(uint32_t(stub.size()));
    EXPECT_EQ(std::string(reader->Next().text.data, 1), "A");
    const Line last = reader->Next();
    EXPECT_EQ(std::string(last.text.data, last.text.length), "B");
    EXPECT_TRUE(last.last);
  }
  // A stub that claims to reach beyond the file leaves no text.
  source = Source{"short", 65535};
  auto reader = std::make_unique<LineReader<16, 64, ReadSource>>();
  reader->Skip(0xFFFFFFFF);
  const Line line = reader->Next();
  EXPECT_EQ(line.text.length, 0);
  EXPECT_TRUE(line.last);
}

TEST(LineReader, AsksForAWholeReadAheadAtATime) {
  std::string payload;
  for (int i = 0; i < 1000; ++i) payload += "a line of text\r\n";  // 16,000 bytes
  ReadAll<32768, 8192>(payload, 65535);
  EXPECT_EQ(source.reads, 3);  // two to read it, one to find its end
}

}  // namespace
}  // namespace viewer
