/*
 * Checks three things about code pages: the charset names of cards translate to code page numbers
 * and back, messages get a readable name for a code page, and bytes convert to UTF-8 and back. The
 * tests share no state; each one builds its own converter for the code page it needs.
 */
#include "vcard/charset.h"

#include <gtest/gtest.h>

#include "vcard/code_page_guess.h"

namespace linnet {
namespace {

TEST(Charset, KnowsTheNamesThatCardsUse) {
  struct Case {
    std::string_view name;
    std::optional<unsigned> code_page;
  } cases[] = {
      {"utf-8", 65001},      {"UTF8", 65001},         {"Shift_JIS", 932},
      {"SJIS", 932},         {"windows-1251", 1251},  {"CP1250", 1250},
      {"ISO-8859-1", 28591}, {"iso-8859-15", 28605},  {"KOI8-R", 20866},
      {"BIG5", 950},         {"X-FOO", std::nullopt}, {"WINDOWS-9999", std::nullopt},
  };
  // An unknown name gives nullopt, and so does WINDOWS-9999, although it has the form of a valid
  // one.
  for (const auto& c : cases) EXPECT_EQ(CodePageOfCharset(c.name), c.code_page) << c.name;
  EXPECT_EQ(CharsetOfCodePage(1252), "WINDOWS-1252");
  EXPECT_EQ(CharsetOfCodePage(932), "SHIFT_JIS");
  EXPECT_EQ(CharsetOfCodePage(28595), "ISO-8859-5");
}

// Messages name a code page as users know it from their programs' menus.
TEST(Charset, NamesEveryGuessableCodePageAsUsersKnowIt) {
  const std::pair<unsigned, std::string_view> cases[] = {
      {1251, "windows-1251"}, {1257, "windows-1257"},     {20866, "KOI8-R"},  {21866, "KOI8-U"},
      {28597, "ISO-8859-7"},  {28605, "ISO-8859-15"},     {932, "Shift_JIS"}, {866, "IBM866"},
      {65001, "UTF-8"},       {12345, "code page 12345"},
  };
  for (const auto& [code_page, name] : cases) EXPECT_EQ(CodePageName(code_page), name);
  // "code page 12345" above is the form for a number without a name; no code page that the guess
  // can return may end up with it.
  for (unsigned code_page : GuessableCodePages())
    EXPECT_EQ(CodePageName(code_page).find("code page"), std::string::npos) << code_page;
}

TEST(Charset, ConvertsSingleAndMultiByteCodePagesBothWays) {
  struct Case {
    unsigned code_page;
    std::string bytes, utf8;
  } cases[] = {
      {1252, "M\xFCller \x80", "M\xC3\xBCller \xE2\x82\xAC"},
      {1251, "\xC8\xE2\xE0\xED", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {28591, "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
      {932, "\x93\xFA\x96\x7B", "\xE6\x97\xA5\xE6\x9C\xAC"},
      {65001, "\xC3\xA4", "\xC3\xA4"},
  };
  for (const auto& c : cases) {
    const TCodePageConverter converter(c.code_page);
    // Both conversions append to their output, so each case starts with empty strings.
    std::string utf8, bytes;
    converter.AppendUtf8(c.bytes, utf8);
    EXPECT_EQ(utf8, c.utf8) << c.code_page;
    EXPECT_TRUE(converter.AppendBytes(c.utf8, bytes)) << c.code_page;
    EXPECT_EQ(bytes, c.bytes) << c.code_page;
  }
}

TEST(Charset, SaysWhenACharacterDoesNotFit) {
  const TCodePageConverter western(1252);
  std::string bytes;
  EXPECT_FALSE(western.AppendBytes("a\xD0\x98z", bytes));  // Cyrillic И
  // The letter is two bytes in UTF-8 but leaves a single "?", and the text after it is still
  // converted.
  EXPECT_EQ(bytes, "a?z");
  EXPECT_FALSE(western.CanEncode("\xE6\x97\xA5"));
  EXPECT_TRUE(western.CanEncode("M\xC3\xBCller"));
  // Code page 932 has the first character, U+0429, but not the second, U+00FF; one misfit is
  // enough.
  EXPECT_FALSE(TCodePageConverter(932).CanEncode("\xD0\xA9\xC3\xBF"));
}

}  // namespace
}  // namespace linnet
