#include "vcard/quoted_printable.h"

#include <gtest/gtest.h>

#include <string>

namespace linnet {
namespace {

TEST(QuotedPrintable, DecodesEscapesSoftBreaksAndStrayEquals) {
  struct Case {
    std::string_view text, bytes;
  } cases[] = {
      {"plain text", "plain text"},
      {"M=FCller", "M\xFCller"},
      {"m=fcller", "m\xFCller"},  // lower-case digits
      {"=D0=98=D0=B2=D0=B0=D0=BD", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {"line one=0D=0Aline two", "line one\r\nline two"},  // an encoded line break stays
      {"soft=\rbreak", "softbreak"},                       // the joiner after "=" goes
      {"=D0=\r=98", "\xD0\x98"},  // a soft break inside a two-byte character
      {"joined\rwithout soft break", "joinedwithout soft break"},
      {"a=G1b", "aG1b"},  // "=" before something that is not hex goes alone
      {"ends with =", "ends with "},
      {"=4", "4"},
      {"a=3Bb;c", "a;b;c"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuotedPrintableDecode(c.text), c.bytes) << c.text;
}

TEST(QuotedPrintable, EncodesWhatIsNotPlainPrintableAscii) {
  EXPECT_EQ(QuotedPrintableEncode("a=b"), "a=3Db");
  EXPECT_EQ(QuotedPrintableEncode("Line 1\r\nLine 2"), "Line 1=0D=0ALine 2");
  EXPECT_EQ(QuotedPrintableEncode("M\xC3\xBCller"), "M=C3=BCller");
  EXPECT_EQ(QuotedPrintableEncode("end "), "end=20");
  EXPECT_EQ(QuotedPrintableEncode("a;b c"), "a;b c");
}

TEST(QuotedPrintable, RoundTripsEveryByte) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(QuotedPrintableDecode(QuotedPrintableEncode(all)), all);
}

}  // namespace
}  // namespace linnet
