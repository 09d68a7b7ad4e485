// Which entries the two fields accept, and what the accepted ones become.
#include <gtest/gtest.h>

#include <string>

#include "maker/entry_rules.h"

namespace {

console::Text T(const std::string& s) { return console::Text(s.data(), uint16_t(s.size())); }
std::string S(console::Text t) { return std::string(t.data, t.length); }

struct NameCase {
  std::string entry;
  bool accepted;
  std::string base_name;  // when accepted
};

class NameEntry : public testing::TestWithParam<NameCase> {};

TEST_P(NameEntry, AcceptsAndNormalises) {
  const NameCase& c = GetParam();
  EXPECT_EQ(maker::AcceptName(T(c.entry)), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(S(maker::NormaliseName(T(c.entry)).text()), c.base_name);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NameEntry,
    testing::Values(NameCase{"", false, ""},                     // Enter at once
                    NameCase{"README", true, "README"},          //
                    NameCase{"ABCDEFGH", true, "ABCDEFGH"},      // fills the field
                    NameCase{"ABCDEFGHI", false, ""},            // 9 characters
                    NameCase{"A.B", false, ""},                  // a dot, even when short
                    NameCase{"NOTES.", false, ""},               //
                    NameCase{"readme", true, "README"},          // upper-cased
                    NameCase{"r\x84sum\x82", true, "R\x84SUM\x82"},  // accented letters stay
                    NameCase{"DOC  ", true, "DOC"},              // trailing blanks go
                    NameCase{"  DOC", true, "  DOC"},            // leading blanks stay
                    NameCase{std::string("DOC\0", 4), true, "DOC"},  // a trailing NUL goes too
                    NameCase{"        ", true, ""},              // blanks only: an empty base name
                    NameCase{std::string(254, 'X'), false, ""},  // the longest line DOS takes
                    NameCase{"SUB\\DOC", true, "SUB\\DOC"}));    // left to the file-name test

struct ExtensionCase {
  std::string entry;
  bool accepted;
  std::string extension;
};

class ExtensionEntry : public testing::TestWithParam<ExtensionCase> {};

TEST_P(ExtensionEntry, AcceptsAndNormalises) {
  const ExtensionCase& c = GetParam();
  EXPECT_EQ(maker::AcceptExtension(T(c.entry)), c.accepted);
  if (c.accepted) {
    EXPECT_EQ(S(maker::NormaliseExtension(T(c.entry)).text()), c.extension);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionEntry,
                         testing::Values(ExtensionCase{"", true, ""},          // Enter at once
                                         ExtensionCase{"txt", true, ".TXT"},   // a dot put in front
                                         ExtensionCase{"T", true, ".T"},       //
                                         ExtensionCase{".tx", true, ".TX"},    // no second dot
                                         ExtensionCase{".TXT", false, ""},     // four characters
                                         ExtensionCase{"a.b", true, "A.B"},    // a dot inside: unchanged
                                         ExtensionCase{"   ", true, "."},      // blanks only
                                         ExtensionCase{"d ", true, ".D"},      //
                                         ExtensionCase{" d", true, ". D"},     // leading blank stays
                                         ExtensionCase{"LONGER", false, ""}));

}  // namespace
