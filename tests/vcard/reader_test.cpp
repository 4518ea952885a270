/*
 * Feeds small vCard texts to the reader and checks the document that comes back: its records in
 * the order their cards begin, the properties found by name, and the counts and notes about lines
 * ignored and cards repaired or skipped. Most tests build the text with Lines, read it with
 * ReadText and fetch a value with Value by card index and property name, quoted-printable already
 * decoded. Property values are views into the text the document holds, so the document has to
 * outlive whatever is taken from a record.
 */
#include "vcard/reader.h"

#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "vcard/base64.h"

namespace linnet {
namespace {

using testing::Lines;
using testing::ReadText;
using testing::Value;

// Empty lines and blanks before "begin" are passed over, and names match in either case: the
// property written as "fn" is found as FN.
TEST(VCardReader, AcceptsLeadingBlankLinesAndLowerCaseBegin) {
  const TVCardDocument doc = ReadText("\r\n\r\n  begin:vcard\r\nfn:Anna\r\nend:vcard\r\n");
  ASSERT_EQ(doc.Records.size(), 1u);
  EXPECT_EQ(Value(doc, 0, "FN"), "Anna");
}

TEST(VCardReader, RefusesFilesThatHoldNoVCard) {
  TVCardDocument doc;
  // Three of these are near misses: VCARDS is one letter too long, X-BEGIN has a prefix, and
  // VCALENDAR is another kind of object. Only a whole BEGIN:VCARD starts a card. An unreadable
  // path gives a different result code, so a caller can tell the two failures apart.
  for (std::string text : {"", "hello", "BEGIN:VCARDS\r\nEND:VCARD", "X-BEGIN:VCARD\r\nFN:x",
                           "BEGIN:VCALENDAR\r\nEND:VCALENDAR"})
    EXPECT_EQ(ReadVCardBytes(text, TUtf8WithoutCharset::kWhenCardDeclaresUtf8, doc), kReadNotVCard)
        << text;
  EXPECT_EQ(ReadVCardFile(testing::SampleFolder() + "no-such-file.vcf",
                          TUtf8WithoutCharset::kWhenCardDeclaresUtf8, doc),
            kReadCannotOpen);
}

// A mail program's header or a note before the first card does not hide the cards; the lines
// outside the cards are counted.
TEST(VCardReader, ReadsTheCardsAfterLinesThatAreNoCard) {
  const TVCardDocument doc =
      ReadText(Lines({"From: anna@example.com", "Subject: my card", "", "BEGIN:VCARD",
                      "VERSION:2.1", "N:Smith;Anna", "END:VCARD", "-- ", "BEGIN:VCARD", "FN:Bob",
                      "END:VCARD", "sent from my phone"}));
  ASSERT_EQ(doc.Records.size(), 2u);
  EXPECT_EQ(Value(doc, 0, "N"), "Smith;Anna");
  EXPECT_EQ(Value(doc, 1, "FN"), "Bob");
  // Line numbers start at 1 and count the whole text, header and empty line included: the second
  // BEGIN is the ninth line.
  EXPECT_EQ(doc.Records[1].Line, 9u);
  // Two header lines, the "-- " line and the closing sentence make 4; the empty line in the header
  // is not counted.
  EXPECT_EQ(doc.IgnoredLines, 4u);
  // Text outside the cards is not damage, so it adds to neither count.
  EXPECT_EQ(doc.Skipped + doc.Recovered, 0);
}

TEST(VCardReader, AcceptsByteOrderMarks) {
  const std::string card = Lines({"BEGIN:VCARD", "FN:M\xC3\xBCller", "END:VCARD"});
  auto utf16 = [&](bool big_endian) {
    std::string out = big_endian ? "\xFE\xFF" : "\xFF\xFE";
    // The card is ASCII apart from one "ü" (U+00FC).
    for (unsigned char c : std::string("BEGIN:VCARD\r\nFN:M\xFCller\r\nEND:VCARD\r\n")) {
      // Each byte value up to FF is also its Unicode code point, so a unit is that byte and a
      // zero: ü becomes 00 FC in big-endian order and FC 00 in little-endian order.
      const char units[2] = {static_cast<char>(big_endian ? 0 : c),
                             static_cast<char>(big_endian ? c : 0)};
      out.append(units, 2);
    }
    return out;
  };
  // UTF-8 and both orders of UTF-16 must end up as the same UTF-8 value, with UnicodeText set for
  // all three.
  for (const std::string& bytes : {"\xEF\xBB\xBF" + card, utf16(false), utf16(true)}) {
    const TVCardDocument doc = ReadText(bytes);
    ASSERT_EQ(doc.Records.size(), 1u);
    EXPECT_TRUE(doc.UnicodeText);
    EXPECT_EQ(Value(doc, 0, "FN"), "M\xC3\xBCller");
  }
}

TEST(VCardReader, ReadsEveryCardAndDropsTextAfterTheLast) {
  // After the second END no card is open, so FN:Three and the END behind it belong to nothing:
  // they make no record, do not change the card before them and are not counted as a skipped card.
  const TVCardDocument doc = ReadText(Lines({"BEGIN:VCARD", "FN:One", "END:VCARD", "BEGIN:VCARD",
                                             "FN:Two", "END:VCARD", "FN:Three", "END:VCARD"}));
  ASSERT_EQ(doc.Records.size(), 2u);
  EXPECT_EQ(Value(doc, 0, "FN"), "One");
  EXPECT_EQ(Value(doc, 1, "FN"), "Two");
  EXPECT_EQ(doc.Skipped, 0);
}

TEST(VCardReader, KeepsParametersInUpperCaseAndValuesAsWritten) {
  const TVCardDocument doc =
      ReadText(Lines({"BEGIN:VCARD", "tel;type=work,voice: +49 (30) 555 ", "END:VCARD"}));
  const auto tel = doc.Records[0].Find("TEL");
  ASSERT_EQ(tel.size(), 1u);
  // Params holds what stands between the name and the colon, without the first semicolon and with
  // blanks at the end removed from the value but not from its inside.
  EXPECT_EQ(tel[0].Params, "TYPE=WORK,VOICE");
  EXPECT_EQ(tel[0].Value, "+49 (30) 555");
}

TEST(VCardReader, ReadsGroupedPropertiesAsTheirOwn) {
  const TVCardDocument doc = ReadText(
      Lines({"BEGIN:VCARD", "VERSION:3.0", "N:Smith;Anna;;;",
             "item1.EMAIL;type=INTERNET;type=pref:anna@example.com",
             "item1.X-ABLabel:_$!<Other>!$_", "item2.URL:http\\://example.com", "END:VCARD"}));
  EXPECT_EQ(Value(doc, 0, "N"), "Smith;Anna;;;");
  EXPECT_EQ(Value(doc, 0, "EMAIL"), "anna@example.com");
  // Repeated parameters stay separate and in their order; they are not merged into one TYPE list.
  EXPECT_EQ(doc.Records[0].Find("EMAIL")[0].Params, "TYPE=INTERNET;TYPE=PREF");
  // The group is the part before the dot, kept in the case it was written in, while the name after
  // it is looked up in upper case, as X-ABLABEL shows. A property without a prefix has an empty
  // group.
  EXPECT_EQ(doc.Records[0].Find("EMAIL")[0].Group, "item1");
  EXPECT_EQ(doc.Records[0].Find("N")[0].Group, "");
  EXPECT_EQ(Value(doc, 0, "X-ABLABEL"), "_$!<Other>!$_");
  // The backslash is still there: the reader does not undo the escapes of 3.0 text, so whoever
  // uses the value has to.
  EXPECT_EQ(Value(doc, 0, "URL"), "http\\://example.com");
}

// A 2.1 text line is joined with one blank however deep its indent, so "first" and "   second"
// give "first second". In 3.0 the break and exactly one blank go: "and" and "  more" give "and
// more", with the second blank kept. In 2.1 a line that starts with a known property name ends the
// value before it, even when indented; a colon alone is not enough, as "Remember: milk" shows.
// After a soft break the next line belongs to the value whatever it looks like.
TEST(VCardReader, JoinsContinuationLinesByTheRulesOfTheCardsVersion) {
  struct Case {
    std::string name;
    std::string text;
    std::string_view property;
    std::string want;
  } cases[] = {
      {"plain 2.1 line without indent gets a blank",
       Lines({"BEGIN:VCARD", "NOTE:first line", "second line", "END:VCARD"}), "NOTE",
       "first line second line"},
      {"2.1 folding keeps a word break",
       Lines({"BEGIN:VCARD", "NOTE:first", "   second", "END:VCARD"}), "NOTE", "first second"},
      {"an indented 2.1 property line is a property",
       Lines({"BEGIN:VCARD", "NOTE:first", "  TEL:555", "END:VCARD"}), "TEL", "555"},
      {"an indented 3.0 line is always folded",
       Lines({"BEGIN:VCARD", "VERSION:3.0", "NOTE:first", "  TEL:555", "END:VCARD"}), "NOTE",
       "first TEL:555"},
      {"3.0 folding removes the line break and one blank",
       Lines({"BEGIN:VCARD", "VERSION:3.0", "NOTE:Hello wo", " rld and", "  more", "END:VCARD"}),
       "NOTE", "Hello world and more"},
      {"3.0 folding keeps a blank before the fold",
       Lines({"BEGIN:VCARD", "VERSION:3.0", "NOTE:Hello ", " world", "END:VCARD"}), "NOTE",
       "Hello world"},
      {"quoted-printable soft break keeps a line that looks like a property",
       Lines({"BEGIN:VCARD", "NOTE;ENCODING=QUOTED-PRINTABLE:call =", "TEL: now", "END:VCARD"}),
       "NOTE", "call TEL: now"},
      {"an unknown standard property is not glued to the value before it",
       Lines({"BEGIN:VCARD", "EMAIL:a@example.com", "IMPP:xmpp:a@example.com", "END:VCARD"}),
       "EMAIL", "a@example.com"},
      {"a text line with a colon that is no property continues",
       Lines({"BEGIN:VCARD", "NOTE:Agenda", "Remember: milk", "END:VCARD"}), "NOTE",
       "Agenda Remember: milk"},
      {"a dot inside a text line is no group prefix",
       Lines({"BEGIN:VCARD", "NOTE:See", "www.example.Note: x", "END:VCARD"}), "NOTE",
       "See www.example.Note: x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(ReadText(c.text), 0, c.property), c.want) << c.name;
}

// A value joined from several lines is written back where its lines stood, so the document
// holds no copy of it; the properties before and after it stay as they were.
TEST(VCardReader, WritesAJoinedValueBackWhereItsLinesStood) {
  const TVCardDocument doc = ReadText(Lines({"BEGIN:VCARD",
                                             "VERSION:2.1",
                                             "N;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:M=C3=BC=",
                                             "ller;Anna",
                                             "item1.EMAIL;type=work:a@example.com",
                                             "NOTE:first",
                                             "second",
                                             "   third",
                                             "PHOTO;ENCODING=BASE64:",
                                             "  QUJD",
                                             "  REVG",
                                             "",
                                             "FN:Anna",
                                             "END:VCARD",
                                             "BEGIN:VCARD",
                                             "VERSION:3.0",
                                             "NOTE:Hello wo",
                                             " rld",
                                             "TEL;TYPE=cell:1",
                                             "END:VCARD"}));
  ASSERT_EQ(doc.Records.size(), 2u);
  // The cases cover each way of joining. The soft break's "=" goes, so "M=C3=BC" and "ller" meet
  // directly; NOTE gets one blank before each further line; the two Base64 lines are put together
  // without blanks; the 3.0 note loses the break and one blank.
  const struct {
    size_t card;
    std::string_view name, want;
  } cases[] = {
      {0, "N", "M\xC3\xBCller;Anna"},
      {0, "EMAIL", "a@example.com"},
      {0, "NOTE", "first second third"},
      {0, "PHOTO", "QUJDREVG"},
      {0, "FN", "Anna"},
      {1, "NOTE", "Hello world"},
      {1, "TEL", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(doc, c.card, c.name), c.want) << c.name;
  // EMAIL stands between two joined values, so it would show damage if writing either of them back
  // ran past its own lines. RawParams keeps the parameters as written, Params has them in upper
  // case.
  const TVCardProperty& email = doc.Records[0].Find("EMAIL")[0];
  EXPECT_EQ(email.Group, "item1");
  EXPECT_EQ(email.RawParams, "type=work");
  EXPECT_EQ(email.Params, "TYPE=WORK");
  const std::string_view text = doc.Text();
  for (const TVCardRecord& card : doc.Records) {
    for (const TVCardProperty& p : card.Properties) {
      // Value is a view, so comparing addresses shows where its bytes are: both its start and its
      // end must lie within the document's text. A value stored in a string of its own would fail
      // here even with the right content.
      EXPECT_TRUE(p.Value.data() >= text.data() &&
                  p.Value.data() + p.Value.size() <= text.data() + text.size())
          << p.Name << ": a copy outside the text";
    }
  }
}

TEST(VCardReader, AcceptsEveryKindOfLineEnd) {
  // The last form, "\r\r\n", has to count as a single line end. Read as two, it would put an empty
  // line after the soft break "a=", which ends a quoted-printable value, and NOTE would be "a"
  // alone.
  for (std::string_view end : {"\r\n", "\n", "\r", "\r\r\n"}) {
    std::string text;
    for (std::string_view line :
         {"BEGIN:VCARD", "NOTE;ENCODING=QUOTED-PRINTABLE:a=", "b=0D=0Ac", "FN:Anna", "END:VCARD"}) {
      text += line;
      text += end;
    }
    const TVCardDocument doc = ReadText(text);
    ASSERT_EQ(doc.Records.size(), 1u);
    // The encoded =0D=0A is part of the value and gives CR LF whichever line end the file uses;
    // only the soft break disappears.
    EXPECT_EQ(Value(doc, 0, "NOTE"), "ab\r\nc");
    EXPECT_EQ(Value(doc, 0, "FN"), "Anna");
  }
}

TEST(VCardReader, JoinsFoldedBase64WithAndWithoutTheBlankLine) {
  // 203 bytes encode to 272 characters, the last one a "=" of padding, so the loop below makes
  // three lines of 76 and a last one of 44.
  const std::string photo = Base64Encode(std::string(200, '\xAB') + "end");
  std::string folded;  // lines of 76 characters, as 2.1 writers fold them
  for (size_t at = 0; at < photo.size(); at += 76) folded += "  " + photo.substr(at, 76) + "\r\n";
  // Writers differ in whether an empty line closes the Base64 block. Without it the unindented FN
  // line has to end the photo, or its letters would be taken for more data.
  for (std::string_view after : {"\r\n", ""}) {
    const std::string text = "BEGIN:VCARD\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n" + folded +
                             std::string(after) + "FN:Anna\r\nEND:VCARD\r\n";
    const TVCardDocument doc = ReadText(text);
    ASSERT_EQ(doc.Records.size(), 1u);
    EXPECT_EQ(Value(doc, 0, "PHOTO"), photo);
    EXPECT_EQ(Base64Decode(Value(doc, 0, "PHOTO")), std::string(200, '\xAB') + "end");
    EXPECT_EQ(Value(doc, 0, "FN"), "Anna");
  }
}

// Nothing that can be read is lost: a card without END keeps what it has, a card that holds
// other cards keeps its own properties and each card inside is one of its own; a value that
// declares Base64 but is damaged stays in its card. Only a card cut off before it had anything
// is skipped. Each broken card is noted with why.
TEST(VCardReader, RecoversBrokenCardsAndNotesWhy) {
  const TVCardDocument doc = ReadText(Lines({
      "BEGIN:VCARD",  // 1
      "FN:Good one",
      "END:VCARD",
      "BEGIN:VCARD",  // 4
      "FN:Bad photo",
      "PHOTO;ENCODING=B;TYPE=JPEG:Zm9v*mFy",
      "END:VCARD",
      "BEGIN:VCARD",  // 8
      "FN:No end",
      "BEGIN:VCARD",  // 10
      "FN:Bad data URI",
      "PHOTO:data:image/png;base64,%%%",
      "END:VCARD",
      "BEGIN:VCARD",  // 14
      "FN:Good two",
      "END:VCARD",
      "TEL:555",      // still the card of line 8
      "BEGIN:VCARD",  // 18
      "FN:Cut off at the end of the file",
  }));
  std::vector<std::string> names;
  for (size_t i = 0; i < doc.Records.size(); ++i) names.push_back(Value(doc, i, "FN"));
  EXPECT_EQ(names, (std::vector<std::string>{"Good one", "Bad photo", "No end", "Bad data URI",
                                             "Good two", "Cut off at the end of the file"}));
  EXPECT_EQ(Value(doc, 1, "PHOTO"), "Zm9v*mFy");
  EXPECT_EQ(Value(doc, 2, "TEL"), "555");
  EXPECT_EQ(doc.Recovered, 2);
  EXPECT_EQ(doc.Skipped, 0);
  ASSERT_EQ(doc.Notes.size(), 2u);
  EXPECT_EQ(doc.Notes[0].Line, 8u);
  EXPECT_EQ(doc.Notes[0].Repair, TCardRepair::kNoEnd);
  EXPECT_EQ(doc.Notes[1].Line, 18u);
  EXPECT_EQ(doc.Notes[1].Repair, TCardRepair::kNoEnd);

  // The last card has a VERSION line and nothing else. That is not content worth a record, so the
  // card is skipped, where the card with only an FN line above was kept.
  const TVCardDocument cut =
      ReadText(Lines({"BEGIN:VCARD", "FN:A", "END:VCARD", "BEGIN:VCARD", "VERSION:2.1"}));
  EXPECT_EQ(cut.Records.size(), 1u);
  EXPECT_EQ(cut.Skipped, 1);
  ASSERT_EQ(cut.Notes.size(), 1u);
  EXPECT_TRUE(cut.Notes[0].Skipped());
  EXPECT_EQ(cut.Notes[0].Repair, TCardRepair::kCutOff);
}

// A 2.1 card of a phone that embeds other cards (a group with its members) keeps its own
// properties, also those after the embedded cards, and every embedded card is a card of its own,
// in the order the cards begin.
TEST(VCardReader, KeepsACardThatHoldsOtherCards) {
  const TVCardDocument doc = ReadText(Lines({"BEGIN:VCARD",
                                             "VERSION:2.1",
                                             "N:Family;Smith",
                                             "TEL;HOME:555 100",  //
                                             "BEGIN:VCARD",
                                             "VERSION:2.1",
                                             "N:Smith;Anna",
                                             "TEL;CELL:555 101",
                                             "END:VCARD",  //
                                             "BEGIN:VCARD",
                                             "VERSION:3.0",
                                             "N:Smith;Bob",
                                             "NOTE:a long note that is fo",
                                             " lded",
                                             "END:VCARD",  //
                                             "EMAIL:family@example.com",
                                             "END:VCARD",
                                             "BEGIN:VCARD",
                                             "N:After;All",
                                             "END:VCARD"}));
  // The outer card, the two inside it and the one after it make four records, numbered by where
  // each begins: 0 is the family, 1 and 2 are its members.
  ASSERT_EQ(doc.Records.size(), 4u);
  EXPECT_EQ(Value(doc, 0, "N"), "Family;Smith");
  EXPECT_EQ(Value(doc, 0, "TEL"), "555 100");
  EXPECT_EQ(Value(doc, 0, "EMAIL"), "family@example.com");
  EXPECT_EQ(Value(doc, 1, "N"), "Smith;Anna");
  EXPECT_EQ(Value(doc, 1, "EMAIL"), "<none>");
  EXPECT_EQ(Value(doc, 2, "NOTE"), "a long note that is folded");  // by its own version's rules
  // Each card has its own version, so a 3.0 card inside a 2.1 card neither takes over the outer
  // version nor changes it.
  EXPECT_EQ(doc.Records[2].Version, kVCard30);
  EXPECT_EQ(doc.Records[0].Version, kVCard21);
  EXPECT_EQ(Value(doc, 3, "N"), "After;All");
  EXPECT_EQ(doc.Recovered, 1);
  ASSERT_EQ(doc.Notes.size(), 1u);
  EXPECT_EQ(doc.Notes[0].Repair, TCardRepair::kHeldCards);
  EXPECT_EQ(doc.Notes[0].Line, 1u);
}

TEST(VCardReader, SkipsCardsNestedTooDeep) {
  std::string text;
  // Both loops run to kMaxCardNesting inclusive, which opens one card more than may be nested.
  // With a limit of 3, levels 0 to 3 would begin: three records and one skipped card. The END
  // lines match the BEGIN lines in number, so no card is broken for another reason.
  for (int i = 0; i <= kMaxCardNesting; ++i)
    text += "BEGIN:VCARD\r\nFN:Level " + std::to_string(i) + "\r\n";
  for (int i = 0; i <= kMaxCardNesting; ++i) text += "END:VCARD\r\n";
  const TVCardDocument doc = ReadText(text);
  EXPECT_EQ(doc.Records.size(), static_cast<size_t>(kMaxCardNesting));
  EXPECT_EQ(doc.Skipped, 1);
  EXPECT_EQ(Value(doc, 0, "FN"), "Level 0");
}

// A soft line break at the end of a quoted-printable value, followed by an empty line, ends the
// value: the next line is not swallowed, be it END or another property.
TEST(VCardReader, EndsAQuotedPrintableValueAtAnEmptyLine) {
  // Three endings are tried: N has an empty line and then a property after its soft break, ORG an
  // empty line and then END, and Bob two empty lines. If the value ran on, ORG would vanish into
  // N, or a card would lose its END.
  const TVCardDocument doc = ReadText(Lines(
      {"BEGIN:VCARD", "VERSION:2.1", "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;Anna=",
       "", "ORG;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Gro=C3=9F AG;Vertrieb=", "", "END:VCARD",
       "BEGIN:VCARD", "VERSION:2.1", "FN;ENCODING=QUOTED-PRINTABLE:Bob=", "", "", "END:VCARD"}));
  ASSERT_EQ(doc.Records.size(), 2u);
  EXPECT_EQ(Value(doc, 0, "N"), "M\xC3\xBCller;Anna");
  EXPECT_EQ(Value(doc, 0, "ORG"), "Gro\xC3\x9F AG;Vertrieb");
  EXPECT_EQ(Value(doc, 1, "FN"), "Bob");
  // A needless soft break is accepted as it is: the cards are complete, so neither is counted as
  // recovered.
  EXPECT_EQ(doc.Recovered, 0);
}

// Folding may fall anywhere in a line, also inside the parameters: the phone and the e-mail
// after it keep their types and values.
TEST(VCardReader, JoinsALineFoldedInsideItsParameters) {
  // The first fold cuts the value MSG into "M" and "SG", the second cuts the word TYPE itself.
  // Neither first half has a colon yet, so name, parameters and value can only be told apart once
  // the lines are joined.
  const TVCardDocument v3 = ReadText(
      Lines({"BEGIN:VCARD", "VERSION:3.0", "FN:Anna", "TEL;TYPE=VOICE,M", " SG,WORK:+1 555 0100",
             "EMAIL;TY", " PE=INTERNET:anna@example.com", "END:VCARD"}));
  const auto tel = v3.Records[0].Find("TEL");
  ASSERT_EQ(tel.size(), 1u);
  EXPECT_EQ(tel[0].Params, "TYPE=VOICE,MSG,WORK");
  EXPECT_EQ(tel[0].Value, "+1 555 0100");
  EXPECT_EQ(Value(v3, 0, "EMAIL"), "anna@example.com");
  EXPECT_EQ(Value(v3, 0, "FN"), "Anna");

  // In 2.1 the indent of a line folded inside the parameters goes completely: "TEL;WORK;" and "
  // VOICE:555" give WORK;VOICE, without the blank that joined text would get.
  const TVCardDocument v21 = ReadText(Lines({"BEGIN:VCARD", "VERSION:2.1", "TEL;WORK;",
                                             "  VOICE:555", "EMAIL:a@example.com", "END:VCARD"}));
  ASSERT_EQ(v21.Records[0].Find("TEL").size(), 1u);
  EXPECT_EQ(v21.Records[0].Find("TEL")[0].Params, "WORK;VOICE");
  EXPECT_EQ(Value(v21, 0, "EMAIL"), "a@example.com");
}

// The rules of joining lines are the card's version's, also for lines before its VERSION line:
// a folded 3.0 name gets no blank, and a UTF-8 note folded between the bytes of one character
// keeps the character.
TEST(VCardReader, JoinsLinesByTheVersionWhereverTheVersionLineStands) {
  // VERSION comes last, so lines cannot be joined for good by the 2.1 rules before it is known:
  // that would give "Ander son" and put a blank between C3 and BC, the two bytes of ü. The literal
  // is split before "e" because e is a hex digit and would otherwise be read as part of \x9F.
  const TVCardDocument doc = ReadText(Lines({"BEGIN:VCARD", "N:Ander", " son;Anna", "NOTE:Gr\xC3",
                                             " \xBC\xC3\x9F"
                                             "e",
                                             "VERSION:3.0", "END:VCARD"}));
  EXPECT_EQ(doc.Records[0].Version, kVCard30);
  EXPECT_EQ(Value(doc, 0, "N"), "Anderson;Anna");
  EXPECT_EQ(Value(doc, 0, "NOTE"),
            "Gr\xC3\xBC\xC3\x9F"
            "e");
}

TEST(VCardReader, SkipsAVCardInsideAnAgentProperty) {
  const TVCardDocument doc = ReadText(Lines({"BEGIN:VCARD", "FN:Boss", "AGENT:", "BEGIN:VCARD",
                                             "FN:Assistant", "END:VCARD", "TEL:555", "END:VCARD"}));
  // A card that is the value of AGENT makes no record, unlike a card that simply stands inside
  // another. Its END closes only itself, so TEL goes to Boss, and leaving it out is not counted as
  // a skip.
  ASSERT_EQ(doc.Records.size(), 1u);
  EXPECT_EQ(Value(doc, 0, "FN"), "Boss");
  EXPECT_EQ(Value(doc, 0, "TEL"), "555");
  EXPECT_EQ(doc.Skipped, 0);
}

TEST(VCardReader, KeepsOccurrencesOfANameInFileOrderAndNamesSorted) {
  const TVCardDocument doc =
      ReadText(Lines({"BEGIN:VCARD", "TEL:1", "FN:x", "TEL:2", "EMAIL:e", "TEL:3", "END:VCARD"}));
  const TVCardRecord& r = doc.Records[0];
  std::string names;
  for (const TVCardProperty& p : r.Properties) names += std::string(p.Name) + " ";
  // Properties are ordered by name, which puts equal names side by side. Among the three TEL lines
  // the file's order must survive the sorting.
  EXPECT_EQ(names, "EMAIL FN TEL TEL TEL ");
  // The last argument picks the occurrence, counted from 0; "123" shows that the first TEL in the
  // file is still the first one found.
  EXPECT_EQ(Value(doc, 0, "TEL", 0) + Value(doc, 0, "TEL", 1) + Value(doc, 0, "TEL", 2), "123");
  // A name the card does not have gives an empty result, so callers must check before they take
  // element 0.
  EXPECT_TRUE(r.Find("ADR").empty());
}

TEST(VCardReader, SetsTheUtf8FlagOfACardByTheSetting) {
  // The first card declares UTF-8 on FN only, the second nowhere, and the third is version 4.0.
  // The flag belongs to the card: the first card's declaration must not reach the second.
  const std::string text =
      Lines({"BEGIN:VCARD", "FN;CHARSET=UTF-8:x", "N:y", "END:VCARD", "BEGIN:VCARD", "N:y",
             "END:VCARD", "BEGIN:VCARD", "VERSION:4.0", "N:y", "END:VCARD"});
  struct Case {
    TUtf8WithoutCharset mode;
    bool marked, plain, v4;
  } cases[] = {{TUtf8WithoutCharset::kNever, false, false, true},
               {TUtf8WithoutCharset::kWhenCardDeclaresUtf8, true, false, true},
               {TUtf8WithoutCharset::kAlways, true, true, true}};
  for (const auto& c : cases) {
    const TVCardDocument doc = ReadText(text, c.mode);
    const int mode = static_cast<int>(c.mode);
    EXPECT_EQ(doc.Records[0].Utf8, c.marked) << mode;
    EXPECT_EQ(doc.Records[1].Utf8, c.plain) << mode;
    // A 4.0 card is UTF-8 under each setting, even kNever; the setting decides only for the two
    // cards without a VERSION line.
    EXPECT_EQ(doc.Records[2].Utf8, c.v4) << mode;
    EXPECT_EQ(doc.Records[2].Version, kVCard40);
  }
}

TEST(VCardReader, ReadsSampleFileOfManyCards) {
  const TVCardDocument doc = ReadText(testing::ReadSample("many_cards.vcf"));
  EXPECT_EQ(doc.Records.size(), 250u);
  EXPECT_EQ(doc.Skipped, 0);
  // Index 249 is the last of the 250 cards, so its name shows that no card was lost, doubled or
  // moved on the way.
  EXPECT_EQ(Value(doc, 249, "FN"), "Contact 250");
}

}  // namespace
}  // namespace linnet
