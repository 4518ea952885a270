/*
 * Checks two text helpers on small tables: FormatText, which puts arguments in place of %0 to %9,
 * and ResolveEscapes, which reads backslash pairs.
 */
#include "settings/format_text.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

// An unknown pair such as "%x" and a lone "%" at the end vanish. A text of blanks alone gives "".
TEST(FormatText, FillsNumberedArgumentsAndResolvesPercentSigns) {
  const struct {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {"100%% %0%x%", "100% a"},
      {"%1 and %0", "b and a"},
      {"%4|%3|%2", "e|d|c"},
      {"%5%9 end", " end"},
      {"no placeholders", "no placeholders"},
      {"%", ""},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatText(c.text, {"a", "b", "c", "d", "e"}), c.want) << c.text;
}

TEST(FormatText, MissingArgumentsAreEmptyAndValuesAreNotReadAgain) {
  EXPECT_EQ(FormatText("[%0][%1]", {"x"}), "[x][]");
  EXPECT_EQ(FormatText("%0", {"50%1"}), "50%1");
  EXPECT_EQ(FormatText(" %0 ", {"a"}), " a ");
}

// Pairs are read from left to right, so in "\\n" the backslashes pair up first and the "n" stays a
// letter.
TEST(ResolveEscapes, TurnsBackslashPairsIntoLineBreaksAndBackslashes) {
  const struct {
    std::string_view text;
    std::string_view want;
  } cases[] = {
      {R"(one\ntwo)", "one\ntwo"},
      {R"(C:\\dir)", R"(C:\dir)"},
      {R"(a\qb)", "ab"},
      {R"(end\)", "end"},
      {R"(\\n)", R"(\n)"},
      {" \t ", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveEscapes(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace linnet
