/*
 * Checks the exact bytes written for a vCard line: where a long line is folded, what text escaping
 * changes, and which CHARSET and ENCODING parameters a 2.1 value gets. The functions under test
 * append to a string the caller gives, so each case starts with an empty one and compares the
 * whole of it.
 */
#include "vcard/line_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "base/utf.h"

namespace linnet {
namespace {

std::string Folded(std::string_view line) {
  std::string out;
  AppendFolded(line, out);
  return out;
}

TEST(LineBytes, FoldsAtSeventyFiveOctets) {
  // Exactly 75 octets still fit on one line, as the CR LF is not counted; one octet more starts a
  // second piece.
  const std::string a75(75, 'a');
  EXPECT_EQ(Folded(a75), a75 + "\r\n");
  EXPECT_EQ(Folded(a75 + "b"), a75 + "\r\n b\r\n");
  // A further piece holds 74 octets after its blank.
  EXPECT_EQ(Folded(a75 + std::string(74, 'b') + "c"),
            a75 + "\r\n " + std::string(74, 'b') + "\r\n c\r\n");
}

TEST(LineBytes, NeverFoldsInsideAUtf8Sequence) {
  // Characters of 2, 3 and 4 octets, at every offset against the fold.
  for (const std::string ch : {"\xC3\xBC", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"}) {
    // After "NOTE:" and 0 to 4 more octets, 70 to 66 are left before the fold. Divided by 4 they
    // leave 2, 1, 0, 3 and 2, so the fold meets each position within a 4-octet character.
    for (size_t lead = 0; lead < 5; ++lead) {
      std::string line = "NOTE:" + std::string(lead, 'x');
      while (line.size() < 400) line += ch;
      const std::string folded = Folded(line);
      std::string unfolded;
      for (const std::string& piece : Split(folded.substr(0, folded.size() - 2), "\r\n")) {
        EXPECT_LE(piece.size(), 75u);
        // An empty unfolded marks the first piece. Later pieces begin with the blank that folding
        // added, which is no part of the text and is dropped before checking and joining.
        EXPECT_TRUE(IsValidUtf8(unfolded.empty() ? piece : piece.substr(1)))
            << ch.size() << " octets, offset " << lead;
        unfolded += unfolded.empty() ? piece : piece.substr(1);
      }
      EXPECT_EQ(unfolded, line);
    }
  }
}

TEST(LineBytes, EscapesTextOfVersion3And4) {
  struct Case {
    std::string_view text, want, breaks_only;
  } cases[] = {
      {"plain", "plain", "plain"},
      {"a,b;c\\d", "a\\,b\\;c\\\\d", "a,b;c\\d"},
      {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour", "one\\ntwo\\nthree\\nfour"},
      {"end\\", "end\\\\", "end\\"},
  };
  for (const Case& c : cases) {
    std::string all, breaks;
    AppendEscaped(c.text, all);
    // With true only line breaks are escaped; commas, semicolons and backslashes stay as they are.
    AppendEscaped(c.text, breaks, true);
    EXPECT_EQ(all, c.want) << c.text;
    EXPECT_EQ(breaks, c.breaks_only) << c.text;
  }
}

TEST(LineBytes, DeclaresCharsetAndQuotedPrintableFor21ValuesBeyondAscii) {
  const TCodePageConverter cp1252(1252);
  struct Case {
    std::string_view name, utf8;
    TValueForm21 form;
    std::string_view want;
  } cases[] = {
      {"ASCII", "Anna", {.AnsiCharset = "WINDOWS-1252"}, ":Anna\r\n"},
      {"ASCII, UTF-8 export", "Anna", {true, true, "WINDOWS-1252"}, ";CHARSET=UTF-8:Anna\r\n"},
      {"ASCII line break",
       "a\r\nb",
       {.AnsiCharset = "WINDOWS-1252"},
       ";ENCODING=QUOTED-PRINTABLE:a=0D=0Ab\r\n"},
      {"fits the code page",
       "J\xC3\xBCrgen",
       {.AnsiCharset = "WINDOWS-1252"},
       ";CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:J=FCrgen\r\n"},
      {"does not fit",
       "\xD0\x96",
       {.AnsiCharset = "WINDOWS-1252"},
       ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=96\r\n"},
      {"UTF-8 export",
       "J\xC3\xBCrgen",
       {true, true, "WINDOWS-1252"},
       ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen\r\n"},
      {"code page without a name",
       "J\xC3\xBCrgen",
       {},
       ";CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen\r\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    // The converter is the same for each case, so text and form decide: ü is the one byte FC in
    // code page 1252, while Ж has no byte there and goes out as UTF-8.
    AppendValue21(c.utf8, c.form, cp1252, out);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

}  // namespace
}  // namespace linnet
