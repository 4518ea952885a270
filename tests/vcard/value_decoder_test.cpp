/*
 * Checks how a raw property value becomes UTF-8 text. A table of cases hands TValueDecoder the
 * parameters, the raw bytes and the card's UTF-8 flag directly, and a second test repeats this for
 * a file with a byte order mark. The last two go through DecodeValue, which takes its code page
 * from the environment, and through a whole card that is read from text.
 */
#include "vcard/value_decoder.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace linnet {
namespace {

using testing::Lines;
using testing::ReadText;
using testing::Value;

// A lone CR in `raw` stands for the joint of two lines that were folded in the file: plain text
// gets a blank there, Base64 gets nothing. Bytes above 7F are written as escapes on both sides, so
// the cases do not depend on the encoding of this source.
TEST(VCardValueDecoder, DecodesByEncodingAndCharacterSet) {
  struct Case {
    std::string_view name, params, raw;
    bool record_utf8;
    std::string_view want;
  } cases[] = {
      {"plain ANSI", "", "M\xFCller", false, "M\xC3\xBCller"},
      {"plain UTF-8 by parameter", "CHARSET=UTF-8", "M\xC3\xBCller", false, "M\xC3\xBCller"},
      {"plain UTF-8 by the card's flag", "", "M\xC3\xBCller", true, "M\xC3\xBCller"},
      {"the card's flag leaves ANSI bytes that are no UTF-8", "", "M\xFCller", true,
       "M\xC3\xBCller"},
      {"own CHARSET wins over the card's flag", "CHARSET=WINDOWS-1252", "M\xFCller", true,
       "M\xC3\xBCller"},
      {"quoted-printable ANSI", "ENCODING=QUOTED-PRINTABLE", "M=FCller", false, "M\xC3\xBCller"},
      {"bare quoted-printable of 2.1", "QUOTED-PRINTABLE;CHARSET=UTF-8", "M=C3=BCller", false,
       "M\xC3\xBCller"},
      {"quoted-printable keeps encoded line breaks as CR LF",
       "ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8", "a=0D=0Ab=0Ac=0Dd=0D=0A=0D=0Ae", false,
       "a\r\nb\r\nc\r\nd\r\n\r\ne"},
      {"joined plain lines get a blank", "", "first\rsecond", false, "first second"},
      {"Base64 loses its folding", "ENCODING=B", "Zm9v\r YmFy", false, "Zm9vYmFy"},
      {"bare Base64 of 2.1", "JPEG;BASE64", "Zm9v\rYmFy", false, "Zm9vYmFy"},
      {"windows-1251", "CHARSET=WINDOWS-1251", "\xC8\xE2\xE0\xED", false,
       "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {"windows-1251 quoted-printable", "CHARSET=WINDOWS-1251;ENCODING=QUOTED-PRINTABLE",
       "=C8=E2=E0=ED", false, "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD"},
      {"Shift_JIS", "CHARSET=SHIFT_JIS", "\x93\xFA\x96\x7B", false, "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"Shift_JIS quoted-printable", "ENCODING=QUOTED-PRINTABLE;CHARSET=SHIFT_JIS", "=93=FA=96=7B",
       false, "\xE6\x97\xA5\xE6\x9C\xAC"},
      {"unknown charset falls back to ANSI", "CHARSET=X-UNKNOWN", "M\xFCller", false,
       "M\xC3\xBCller"},
      {"malformed UTF-8 becomes U+FFFD", "CHARSET=UTF-8", "a\xC3(", false, "a\xEF\xBF\xBD("},
      {"paragraph separator becomes a blank", "CHARSET=UTF-8", "a\xE2\x80\xA9z", false, "a z"},
  };
  // The ANSI page is given as 1252 and the byte order mark as absent, so these cases hold whatever
  // the environment says.
  const TValueDecoder decoder(1252, false);
  // EXPECT lets the remaining cases run after a failure, and the name tells which one failed.
  for (const auto& c : cases)
    EXPECT_EQ(decoder.Decode(c.params, c.raw, c.record_utf8), c.want) << c.name;
}

// With a byte order mark the plain value is UTF-8 even against its own CHARSET. If windows-1251
// were followed in the second check, C3 BC would turn into two Cyrillic letters instead of one ü.
TEST(VCardValueDecoder, TakesPlainValuesOfAFileWithByteOrderMarkAsUtf8) {
  const TValueDecoder decoder(1252, true);
  EXPECT_EQ(decoder.Decode("", "M\xC3\xBCller", false), "M\xC3\xBCller");
  EXPECT_EQ(decoder.Decode("CHARSET=WINDOWS-1251", "M\xC3\xBCller", false), "M\xC3\xBCller");
  // Quoted-printable bytes still follow their declared or the ANSI code page.
  EXPECT_EQ(decoder.Decode("ENCODING=QUOTED-PRINTABLE", "M=FCller", false), "M\xC3\xBCller");
}

TEST(VCardValueDecoder, UsesTheAnsiCodePageOfTheSystem) {
  // DecodeValue is given no code page, so the variable has to be set before the call and stay set
  // during it. Under page 1252 the same four bytes would give accented Latin letters.
  testing::ScopedEnv cyrillic("LINNET_ANSI_CODEPAGE", "1251");
  EXPECT_EQ(DecodeValue("", "\xC8\xE2\xE0\xED", false), "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD");
}

// The lines must be joined as bytes before the character set is applied. Decoded line by line, the
// D0 at the end of the first line and the B8 that opens the next would each be malformed UTF-8.
TEST(VCardValueDecoder, Decodes21QuotedPrintableUtf8WithSoftBreaksInsideCharacters) {
  // "Привет, мир" with a soft line break between the two bytes of "и" and of "р".
  const TVCardDocument doc = ReadText(Lines({
      "BEGIN:VCARD",
      "NOTE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=9F=D1=80=D0=",
      "=B8=D0=B2=D0=B5=D1=82, =D0=BC=D0=B8=D1=",
      "=80",
      "END:VCARD",
  }));
  EXPECT_EQ(Value(doc, 0, "NOTE"), "Привет, мир");
}

}  // namespace
}  // namespace linnet
