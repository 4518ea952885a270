/*
 * Checks the string helpers by exact result: splitting and joining, trimming, integer parsing,
 * real formatting, case and affix tests, replacement and the search for a line break. The tests
 * share no state, so they can run in any order. The rows concentrate on the edges where callers
 * depend on a fixed answer, such as empty text, a separator at the end or a start position past
 * the end.
 */
#include "base/text.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

TEST(Text, SplitKeepsEmptyPieces) {
  using V = std::vector<std::string>;
  // The number of pieces is the number of separators plus one: two bars give three pieces, so a
  // piece keeps its position even when a neighbour is empty.
  EXPECT_EQ(Split("a||b", "|"), (V{"a", "", "b"}));
  EXPECT_EQ(Split("", "|"), (V{""}));
  EXPECT_EQ(Split("|", "|"), (V{"", ""}));
  EXPECT_EQ(Split("x, y", ", "), (V{"x", "y"}));
  EXPECT_EQ(Join(Split("a||b|", "|"), "|"), "a||b|");
}

TEST(Text, TrimsBlanksAndControlCharacters) {
  EXPECT_EQ(Trim("  a b\t\r\n"), "a b");
  EXPECT_EQ(Trim("   "), "");
  // Where char is signed these two bytes are negative, so a plain "less than or equal to blank"
  // test would cut them off.
  EXPECT_EQ(Trim("\xC3\xA4 "), "\xC3\xA4");  // UTF-8 bytes are not blanks
}

TEST(Text, ParsesOnlyWholeIntegers) {
  struct Case {
    const char* in;
    std::optional<long long> want;
  } cases[] = {{"42", 42},
               {"-7", -7},
               {"+3", 3},
               {"", std::nullopt},
               {"1a", std::nullopt},
               {" 1", std::nullopt},
               {"99999999999999999999", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.in), c.want) << c.in;
}

TEST(Text, FormatsRealsWithPointAndFifteenDigits) {
  EXPECT_EQ(FormatReal(41699.4274305556), "41699.4274305556");
  EXPECT_EQ(FormatReal(0.1 + 0.2), "0.3");
  EXPECT_EQ(FormatReal(-2), "-2");
}

TEST(Text, CaseAndAffixHelpers) {
  EXPECT_TRUE(EqualsIgnoreCase("TTOTAL_cmd", "ttotal_CMD"));
  EXPECT_FALSE(EqualsIgnoreCase("ab", "abc"));
  EXPECT_TRUE(StartsWith("# Create", "# "));
  EXPECT_TRUE(EndsWith("Anna.vcf", ".vcf"));
  // The inserted quotes are not searched again, otherwise the replacement would never end.
  EXPECT_EQ(ReplaceAll("a'b'c", "'", "''"), "a''b''c");
}

TEST(Text, FindsTheFirstLineBreakOfEitherKind) {
  constexpr size_t npos = std::string_view::npos;
  const struct {
    std::string_view text;
    size_t from;
    size_t want;
  } cases[] = {
      {"", 0, npos},      {"no break", 0, npos}, {"a\r\nb", 0, 1},  {"ab\ncd\r", 0, 2},
      {"ab\rcd\n", 0, 2}, {"\n", 0, 0},          {"a\nb\nc", 2, 3}, {"a\nb", 2, npos},
      {"a\nb", 9, npos},  {"x\r\n", 2, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindLineBreak(c.text, c.from), c.want) << c.text << " from " << c.from;
  // A long text with the break far in, as the notes of a card have them.
  const std::string note = std::string(5000, 'x') + "\n" + std::string(10, 'y') + "\r";
  // The line feed is at 5000 and the carriage return at 5011; the nearer one must win.
  EXPECT_EQ(FindLineBreak(note), 5000u);
}

}  // namespace
}  // namespace linnet
