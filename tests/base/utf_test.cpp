/*
 * Checks the UTF-8 and UTF-16 conversions on literal strings. Well-formed text has to survive a
 * round trip, and malformed bytes or lone surrogates have to come out as U+FFFD. The buffer tests
 * add what happens when the result is too long for its target.
 */
#include "base/utf.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

TEST(Utf, RoundTripsBmpAndSupplementaryCharacters) {
  const std::string text = "Anna M\xC3\xBCller \xD0\x90\xD0\xBD\xD0\xBD\xD0\xB0 \xF0\x9F\x98\x80";
  const std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"Anna M\u00FCller \u0410\u043D\u043D\u0430 \U0001F600");
  EXPECT_EQ(Utf16ToUtf8(wide), text);
  // The length is in UTF-16 units, not characters: U+1F600 counts as two.
  EXPECT_EQ(Utf16Length(text), wide.size());
}

TEST(Utf, ReplacesMalformedInputInsteadOfThrowing) {
  // The first input is split into two literals because b is a hex digit and would be read as part
  // of the \xFF escape.
  struct Case {
    std::string in;
    std::u16string want;
  } cases[] = {
      {"a\xFF"
       "b",
       u"a\uFFFDb"},                            // invalid lead byte
      {"a\xC3", u"a\uFFFD"},                    // sequence cut at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.in), c.want) << c.in;
  EXPECT_EQ(Utf16ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");  // lone high surrogate
  EXPECT_EQ(Utf16ToUtf8(u"\xDC00"), "\xEF\xBF\xBD");      // lone low surrogate
}

TEST(Utf, CopiesIntoHostBuffersWithoutSplittingPairs) {
  // Room for three units and the terminator, so "abc" just fits. "ab" and a surrogate pair would
  // need five.
  char16_t buffer[4];
  EXPECT_TRUE(CopyToUtf16Buffer(u"abc", buffer, 4));
  EXPECT_EQ(std::u16string(buffer), u"abc");
  EXPECT_FALSE(CopyToUtf16Buffer(u"ab\U0001F600", buffer, 4));
  EXPECT_EQ(std::u16string(buffer), u"ab");  // the pair does not fit whole
  char bytes[5];
  EXPECT_FALSE(CopyToByteBuffer("Phonebook", bytes, sizeof bytes));
  EXPECT_STREQ(bytes, "Phon");
  EXPECT_EQ(Utf16View(nullptr), u"");
}

TEST(Utf, AppendsValidUtf8WithEveryBrokenByteReplaced) {
  std::string out;
  AppendValidUtf8("ok\xC3\xBC \xFF \xE2\x82 \xED\xA0\x80", out);
  // Each byte that starts no complete sequence gives one U+FFFD.
  EXPECT_EQ(
      out, "ok\xC3\xBC \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf, ChecksAndReadsSequences) {
  EXPECT_TRUE(IsAscii("plain text"));
  EXPECT_FALSE(IsAscii("M\xC3\xBCller"));
  EXPECT_TRUE(IsValidUtf8("M\xC3\xBCller \xF0\x9F\x98\x80"));
  // F4 90 80 80 would decode to U+110000, one past the last code point.
  for (std::string_view bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IsValidUtf8(bad)) << bad;
  char32_t cp = 0;
  // The result is the length of the sequence read, so the x behind it doesn't count.
  EXPECT_EQ(ReadUtf8("\xE2\x82\xACx", cp), 3u);
  EXPECT_EQ(cp, U'\u20AC');
  std::string out;
  AppendUtf8(U'\U0001F600', out);
  EXPECT_EQ(out, "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace linnet
