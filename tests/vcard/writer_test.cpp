/*
 * Compares the text that TVCardWriter makes of a contact with the expected lines, for versions
 * 2.1, 3.0 and 4.0. A fixture supplies settings and custom field definitions, and its Write helper
 * makes a new writer on each call, so a test may change settings, fields_ or version_ between two
 * writes. Many tests compare just the lines between PRODID and REV, which spares them the time
 * stamp. The later ones cover kept properties: UnusedFields entries marked X-LINNET-ORIGINAL can
 * replace the line made from a column, while unmarked ones are written as well.
 */
#include "vcard/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/clock.h"
#include "settings_fixture.h"
#include "vcard/card_lines.h"

namespace linnet {
namespace {

using testing::Lines;

double Date(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  return EncodeOleDate(CivilTime{y, m, d, h, n, s});
}

TUserFieldValue TextValue(int field, std::string text) {
  TUserFieldValue v;
  v.PropertyID = field;
  v.Text = std::move(text);
  return v;
}

TUserFieldValue DateValue(int field, double date) {
  TUserFieldValue v;
  v.PropertyID = field;
  v.Type = kFieldDate;
  v.Date = date;
  v.HasDate = true;
  return v;
}

// The four fields cover the ways a custom value can leave the writer: Skype has a property name
// and work, home and other groups, Assistant has no property name, and the two dates differ in
// having one. Values refer to fields by ID, so these IDs must match those given to TextValue and
// DateValue.
class VCardWriterTest : public ::testing::Test {
 protected:
  VCardWriterTest() {
    TUserFieldProperty skype;
    skype.ID = 10;
    skype.Name = "Skype";
    skype.vCardAttr = "X-SKYPE";
    skype.FieldGroup = kGroupsWorkHomeOther;
    TUserFieldProperty assistant;
    assistant.ID = 11;
    assistant.Name = "Assistant";
    TUserFieldProperty anniversary;
    anniversary.ID = 12;
    anniversary.Name = "Anniversary";
    anniversary.vCardAttr = "X-ANNIVERSARY";
    anniversary.Type = kFieldDate;
    TUserFieldProperty wedding = anniversary;
    wedding.ID = 13;
    wedding.Name = "Wedding";
    wedding.vCardAttr = "";
    fields_ = {skype, assistant, anniversary, wedding};
  }

  // The card's lines between PRODID and REV.
  std::string Body(TPhoneRec contact) {
    const std::string text = Write(contact);
    const size_t from = text.find("\r\n", text.find("PRODID:")) + 2;
    // This finds the first "REV" anywhere in the card: a contact whose values contain those
    // letters would cut the body short.
    const size_t to = text.find("REV");
    return text.substr(from, to - from);
  }

  // Takes a reference so that a test can see whether the writer left the record unchanged. Body
  // passes its own copy instead.
  std::string Write(TPhoneRec& contact) {
    std::string out;
    TVCardWriter(env_.settings(), fields_, version_).WriteContact(contact, out);
    return out;
  }
  // For temporaries such as TPhoneRec(c). The named parameter is an lvalue, so the call goes to
  // the overload above and does not recurse.
  std::string Write(TPhoneRec&& contact) { return Write(contact); }

  static TPhoneRec Anna() {
    TPhoneRec c;
    c.FirstName = "Anna";
    c.LastName = "Smith";
    return c;
  }

  testing::SettingsFixture env_;
  std::vector<TUserFieldProperty> fields_;
  TVCardVersion version_ = TVCardVersion::k21;
};

TEST_F(VCardWriterTest, WritesTheDefaultCardByteForByte) {
  TPhoneRec c = Anna();
  // The pieces stand for work, home, other and preferred. The fourth repeats the work number, so
  // that line gains PREF and no further line appears.
  c.Phone = "555|666||555";
  c.HasBirthDay = true;
  c.BirthDay = Date(1980, 5, 17);
  // Berlin is at UTC+2 here: 10:30 is stored as 08:30 UTC, and the 2.1 writer shifts it back to
  // 10:30 for REV.
  c.DateTimeMod = platform::LocalToUtc(Date(2014, 5, 17, 10, 30));
  EXPECT_EQ(Write(c),
            Lines({"BEGIN:VCARD", "VERSION:2.1", "PRODID:-//Quorvell//NONSGML Linnet//EN",
                   "FN:Anna Smith", "N:Smith;Anna;;;", "BDAY:19800517", "TEL;PREF;WORK;VOICE:555",
                   "TEL;HOME;VOICE:666", "REV:20140517T103000Z", "END:VCARD"}));
}

TEST_F(VCardWriterTest, WritesCardsOneAfterAnother) {
  std::string out;
  const TVCardWriter writer(env_.settings(), fields_, version_);
  TPhoneRec a = Anna(), b = Anna();
  writer.WriteContact(a, out);
  writer.WriteContact(b, out);
  EXPECT_NE(out.find("END:VCARD\r\nBEGIN:VCARD\r\n"), std::string::npos);
  // Both cards have the same bytes, so the second must begin exactly halfway; anything written
  // between them would shift it.
  EXPECT_EQ(out.rfind("BEGIN:VCARD"), out.size() / 2);
}

TEST_F(VCardWriterTest, WritesOrganisationOnlyWhenItHasAPart) {
  struct Case {
    std::string company, department, office, want;
  } cases[] = {
      {"", "", "", ""},
      {"", "", "Room 5", "ORG:;;Room 5\r\n"},
      {"ACME", "Sales", "", "ORG:ACME;Sales\r\n"},
      {"ACME", "", "", "ORG:ACME;\r\n"},
      {"A|B;C", "Sales", " Room 5 ", "ORG:A_B\\;C;Sales;Room 5\r\n"},
  };
  // A missing department still leaves its semicolon, while the third part appears only with an
  // office. In the last case "|" turns into "_", the inner semicolon is escaped and the office is
  // trimmed.
  for (const auto& c : cases) {
    TPhoneRec contact = Anna();
    contact.Company = c.company;
    contact.Department = c.department;
    contact.Office = c.office;
    EXPECT_EQ(Body(contact), "FN:Anna Smith\r\nN:Smith;Anna;;;\r\n" + c.want) << c.company;
  }
}

TEST_F(VCardWriterTest, WritesOneLinePerValueOfMultiValueColumns) {
  struct Case {
    std::string_view name, packed, want;
  } cases[] = {
      {"only separators", "|", ""},
      {"trimmed values, blank value kept empty", " A ,  | B",
       "TEL;WORK;VOICE:A\r\n"
       "TEL;WORK;VOICE:\r\n"
       "TEL;HOME;VOICE:B\r\n"},
      {"preferred marks every equal value", "A, B|A|C|A",
       "TEL;PREF;WORK;VOICE:A\r\nTEL;WORK;VOICE:B\r\nTEL;PREF;HOME;VOICE:A\r\nTEL;VOICE:C\r\n"},
      {"separators inside a value", "a;b", "TEL;WORK;VOICE:a\\;b\r\n"},
  };
  for (const auto& c : cases) {
    // Calls the line builder directly, without a contact. A piece may list several values split by
    // commas: in "A, B|A|C|A" the preferred A marks both the work A and the home A, while B and C
    // stay plain.
    TCardLines lines(TVCardVersion::k21);
    AddMultiValueLines("TEL", c.packed, kWordVoice, lines);
    std::string out;
    lines.Serialize(false, TCodePageConverter(1252), out);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

TEST_F(VCardWriterTest, WritesEveryColumnInItsPlace) {
  TPhoneRec c = Anna();
  c.Nickname = "Annie";
  c.Post = "Engineer";
  c.Photo = "BASE64|JPEG|/9j/4AAQ";
  c.PhoneMobile = "|0170 1";
  c.PhoneFax = "||030 9";
  c.Email = "a@work.example|a@home.example||a@work.example";
  c.WebPage = "||http://example.com";
  // The address columns are joined by position: the first pieces give Main St 1 in Berlin, the
  // third ones Side St 2 in Potsdam. The second is empty throughout and gives no ADR line. Germany
  // is a single piece, so it reaches the work address alone.
  c.Address = "Main St 1||Side St 2";
  c.City = "Berlin||Potsdam";
  c.Country = "Germany";
  // An entry is a name, then parameters, a colon and the value; a leading colon means no
  // parameters. CATEGORIES is expected before ROLE, the reverse of this order.
  c.UnusedFields = {{"ROLE", "WORK:Lead"}, {"CATEGORIES", ":friends"}};
  EXPECT_EQ(Body(c), Lines({
                         "FN:Anna Smith",
                         "N:Smith;Anna;;;",
                         "NICKNAME:Annie",
                         "TITLE:Engineer",
                         "PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ",
                         "TEL;HOME;CELL;VOICE:0170 1",
                         "TEL;FAX:030 9",
                         "EMAIL;PREF;WORK;INTERNET:a@work.example",
                         "EMAIL;HOME;INTERNET:a@home.example",
                         "URL:http://example.com",
                         "ADR;WORK:;;Main St 1;Berlin;;;Germany",
                         "ADR:;;Side St 2;Potsdam;;;",
                         "CATEGORIES:friends",
                         "ROLE;WORK:Lead",
                     }));
}

TEST_F(VCardWriterTest, WritesLabelsInTheConfiguredOrder) {
  env_.settings().Export.ExportLabelProperty = true;
  TPhoneRec c = Anna();
  c.Address = "|Main St 1";
  c.Region = "|BB";
  c.PostalCode = "|14467";
  for (bool postal_first : {false, true}) {
    env_.settings().Display.ShowPostalCodeBeforeRegion = postal_first;
    const std::string want = postal_first ? "LABEL;HOME:Main St 1, 14467, BB\r\n"
                                          : "LABEL;HOME:Main St 1, BB, 14467\r\n";
    // ADR keeps region before postal code in both passes; the setting moves them in the label
    // alone. The missing city leaves an empty field in ADR but no gap in the label.
    EXPECT_NE(Write(TPhoneRec(c)).find("ADR;HOME:;;Main St 1;;BB;14467;\r\n" + want),
              std::string::npos);
  }
}

TEST_F(VCardWriterTest, FollowsTheNameSettings) {
  TPhoneRec c = Anna();
  c.MiddleName = "Maria";
  c.Prefix = "Dr.";
  // Merging moves Maria into the given-name field and leaves the middle field empty; the prefix
  // keeps its place.
  env_.settings().Export.ExportNMergeNames = true;
  EXPECT_EQ(Body(c), "FN:Dr. Anna Maria Smith\r\nN:Smith;Anna Maria;;Dr.;\r\n");
  env_.settings().Export.ExportNProperty = false;
  EXPECT_EQ(Body(c), "FN:Dr. Anna Maria Smith\r\n");
}

TEST_F(VCardWriterTest, WritesCustomValuesAsPropertiesOrInTheNoteSummary) {
  TPhoneRec c = Anna();
  const TUserFieldValue skype = TextValue(10, "anna.w|||anna.w");
  const TUserFieldValue assistant = TextValue(11, "Bob");
  const TUserFieldValue anniversary = DateValue(12, Date(2001, 6, 2));
  const TUserFieldValue wedding = DateValue(13, Date(2001, 6, 2));
  c.CustomWork = {skype};
  // Assistant and Wedding have no vCardAttr, so they are gathered in the NOTE summary, where the
  // date reads 2001-06-02. Anniversary holds the same date but becomes a property, in the basic
  // form.
  c.CustomPerson = {assistant, anniversary, wedding};
  c.CustomOther = {TextValue(10, "anna.o")};
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "X-ANNIVERSARY:20010602",
                            "X-SKYPE;PREF;WORK:anna.w", "X-SKYPE:anna.o",
                            "NOTE: (Assistant: Bob. Wedding: 2001-06-02.)"}));
  // The record is left as it was: written twice, it gives the summary once each time.
  const std::string first = Write(c);
  // Write works on c itself, so a summary left behind in Note would show here and be repeated in
  // the next text.
  EXPECT_EQ(c.Note, "");
  EXPECT_EQ(Write(c), first);
}

TEST_F(VCardWriterTest, KeepsTheLinesOfANote) {
  TPhoneRec c = Anna();
  c.Note = "first line\r\nsecond; line";
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                            "NOTE;ENCODING=QUOTED-PRINTABLE:first line=0D=0Asecond\\; line"}));
}

TEST_F(VCardWriterTest, MarksEveryEncodedLineInUtf8ExportButPhotoAndUnusedLines) {
  // CHARSET=UTF-8 then goes even on plain ASCII lines such as BDAY and REV, while quoted-printable
  // is added just where a value has bytes beyond ASCII.
  env_.settings().Export.ExportInUTF8 = true;
  TPhoneRec c = Anna();
  c.LastName = "M\xC3\xBCller";
  c.HasBirthDay = true;
  c.BirthDay = Date(1980, 5, 17);
  c.Photo = "B|PNG|iVBO";
  c.UnusedFields = {{"ROLE", ":Lead"}, {"TZ", ":+01:00"}};
  c.DateTimeMod = Date(2020, 1, 1, 12);
  EXPECT_EQ(Write(c),
            Lines({"BEGIN:VCARD", "VERSION:2.1", "PRODID:-//Quorvell//NONSGML Linnet//EN",
                   "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:Anna M=C3=BCller",
                   "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;Anna;;;",
                   "BDAY;CHARSET=UTF-8:19800517", "PHOTO;ENCODING=B;TYPE=PNG:iVBO", "ROLE:Lead",
                   "TZ:+01:00", "REV;CHARSET=UTF-8:20200101T130000Z", "END:VCARD"}));
}

// Readers apply a declared character set only to quoted-printable values and take plain 8-bit
// bytes as UTF-8: each value beyond ASCII names its character set and is quoted-printable.
TEST_F(VCardWriterTest, DeclaresTheCharsetOfEveryValueBeyondAscii) {
  TPhoneRec plain = Anna();
  // The literal is split because a hex escape takes in the hex digits that follow it: unsplit, the
  // "f" of "ftsf" would join \xA4.
  plain.Post =
      "Gesch\xC3\xA4"
      "ftsf\xC3\xBChrer";
  EXPECT_EQ(Body(plain), Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                                "TITLE;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:"
                                "Gesch=E4ftsf=FChrer"}));

  TPhoneRec mixed = plain;
  mixed.Nickname = "\xD0\x90\xD0\xBD\xD1\x8F";  // Аня does not fit windows-1252
  // This kept value names its own character set, so its bytes are put in quoted-printable as UTF-8
  // and not converted to windows-1252 like the title.
  mixed.UnusedFields = {{"ROLE", "CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:\xE6\x97\xA5"}};
  mixed.Note = "Zo\xC3\xAB = 1\r\n";
  EXPECT_EQ(Body(mixed),
            Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                   "NICKNAME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=D0=90=D0=BD=D1=8F",
                   "TITLE;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:Gesch=E4ftsf=FChrer",
                   "ROLE;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E6=97=A5",
                   "NOTE;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:Zo=EB =3D 1=0D=0A"}));
}

TEST_F(VCardWriterTest, ShiftsDateTimesButNotDates) {
  TPhoneRec c = Anna();
  c.HasBirthDay = true;
  c.BirthDay = Date(1980, 5, 17);
  // On this day 10:30 UTC is 13:30 in Moscow, 06:30 in New York and 22:30 in Auckland, while the
  // birthday stays 17 May in each.
  c.DateTimeMod = Date(2020, 5, 17, 10, 30);
  struct Case {
    const char* zone;
    std::string_view rev;
  } cases[] = {{"Europe/Moscow", "REV:20200517T133000Z"},
               {"America/New_York", "REV:20200517T063000Z"},
               {"Pacific/Auckland", "REV:20200517T223000Z"}};
  for (const auto& z : cases) {
    testing::ScopedEnv tz("TZ", z.zone);
    const std::string text = Write(TPhoneRec(c));
    EXPECT_NE(text.find("BDAY:19800517\r\n"), std::string::npos) << z.zone;
    EXPECT_NE(text.find(std::string(z.rev) + "\r\n"), std::string::npos) << z.zone;
  }
  // A birthday that an earlier version stored with a time (local midnight in New York, as UTC)
  // comes back as the day it was read with.
  testing::ScopedEnv tz("TZ", "America/New_York");
  // New York is at UTC-4 in May, so this is 04:00 on the 17th: a birthday with a time part, which
  // must not reach BDAY.
  c.BirthDay = platform::LocalToUtc(Date(1980, 5, 17));
  EXPECT_NE(Write(c).find("BDAY:19800517\r\n"), std::string::npos);
}

TEST_F(VCardWriterTest, WritesExtendedDates) {
  env_.settings().Export.ExportDateFormat = TExportDateFormat::kExtended;
  TPhoneRec c = Anna();
  c.HasBirthDay = true;
  c.BirthDay = Date(1980, 5, 17);
  c.DateTimeMod = platform::LocalToUtc(Date(2014, 5, 17, 10, 30));
  const std::string text = Write(c);
  EXPECT_NE(text.find("BDAY:1980-05-17\r\n"), std::string::npos);
  EXPECT_NE(text.find("REV:2014-05-17T10:30:00Z\r\n"), std::string::npos);
}

TEST_F(VCardWriterTest, WritesVersion3And4ByteForByte) {
  // Tokyo is nine hours ahead of UTC, so a REV shifted to local time would read 19:30. Versions
  // 3.0 and 4.0 are expected to print the stored 10:30, unlike 2.1.
  testing::ScopedEnv tz("TZ", "Asia/Tokyo");
  TPhoneRec c = Anna();
  c.Phone = "555|666||555";
  c.PhoneMobile = "|0170 1";
  c.Email = "a@w.example|a@h.example||a@w.example";
  c.WebPage = "||http://example.com";
  c.HasBirthDay = true;
  c.BirthDay = Date(1980, 5, 17);
  c.Company = "ACME; Ltd";
  c.Department = "Sales";
  c.Address = "Main St 1";
  c.City = "Berlin";
  c.Photo = "BASE64|JPEG|/9j/4AAQ";
  c.Note = "a, b; c\\d\r\nline 2";
  c.DateTimeMod = Date(2014, 5, 17, 10, 30);  // UTC
  struct Case {
    TVCardVersion version;
    TExportDateFormat date_format;
    std::string want;
  } const cases[] = {
      {TVCardVersion::k30, TExportDateFormat::kBasic,
       Lines({"BEGIN:VCARD", "VERSION:3.0", "PRODID:-//Quorvell//NONSGML Linnet//EN",
              "FN:Anna Smith", "N:Smith;Anna;;;", "BDAY:19800517", "ORG:ACME\\; Ltd;Sales",
              "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQ", "TEL;TYPE=WORK,VOICE,PREF:555",
              "TEL;TYPE=HOME,VOICE:666", "TEL;TYPE=HOME,CELL,VOICE:0170 1",
              "EMAIL;TYPE=WORK,INTERNET,PREF:a@w.example", "EMAIL;TYPE=HOME,INTERNET:a@h.example",
              "URL:http://example.com", "ADR;TYPE=WORK:;;Main St 1;Berlin;;;",
              "NOTE:a\\, b\\; c\\\\d\\nline 2", "REV:20140517T103000Z", "END:VCARD"})},
      {TVCardVersion::k40, TExportDateFormat::kBasic,
       Lines({"BEGIN:VCARD", "VERSION:4.0", "PRODID:-//Quorvell//NONSGML Linnet//EN",
              "FN:Anna Smith", "N:Smith;Anna;;;", "BDAY:19800517", "ORG:ACME\\; Ltd;Sales",
              "PHOTO:data:image/jpeg;base64,/9j/4AAQ", "TEL;TYPE=work,voice;PREF=1:555",
              "TEL;TYPE=home,voice:666", "TEL;TYPE=home,cell,voice:0170 1",
              "EMAIL;TYPE=work;PREF=1:a@w.example", "EMAIL;TYPE=home:a@h.example",
              "URL:http://example.com", "ADR;TYPE=work:;;Main St 1;Berlin;;;",
              "NOTE:a\\, b\\; c\\\\d\\nline 2", "REV:20140517T103000Z", "END:VCARD"})},
  };
  // One contact gives both texts. 4.0 differs in lower-case types, PREF=1 as a parameter of its
  // own, no INTERNET type and the photo as a data URI.
  for (const Case& k : cases) {
    version_ = k.version;
    env_.settings().Export.ExportDateFormat = k.date_format;
    EXPECT_EQ(Write(TPhoneRec(c)), k.want) << VCardVersionText(k.version);
  }
  // 3.0 writes the extended form when it is chosen; 4.0 knows only the basic one.
  env_.settings().Export.ExportDateFormat = TExportDateFormat::kExtended;
  version_ = TVCardVersion::k30;
  std::string text = Write(TPhoneRec(c));
  EXPECT_NE(text.find("\r\nBDAY:1980-05-17\r\n"), std::string::npos);
  EXPECT_NE(text.find("\r\nREV:2014-05-17T10:30:00Z\r\n"), std::string::npos);
  version_ = TVCardVersion::k40;
  text = Write(TPhoneRec(c));
  EXPECT_NE(text.find("\r\nBDAY:19800517\r\nORG"), std::string::npos);
  EXPECT_NE(text.find("\r\nREV:20140517T103000Z\r\n"), std::string::npos);
}

TEST_F(VCardWriterTest, WritesLabelsUnusedAndCustomPropertiesInTheVersionsForm) {
  env_.settings().Export.ExportLabelProperty = true;
  TPhoneRec c = Anna();
  c.Address = "|Home Rd 2";
  c.City = "|Town, North";
  // Kept parameters are rewritten for the version: WORK becomes TYPE=WORK, and ENCODING=BASE64
  // becomes b in 3.0 or a data URI in 4.0. In CATEGORIES the escaped comma belongs to a value and
  // the bare one separates two, so escaping the text again would change its meaning.
  c.UnusedFields = {{"ROLE", "WORK:Lead\r\nTeam"},
                    {"LOGO", "ENCODING=BASE64;TYPE=GIF:R0lG"},
                    {"CATEGORIES", ":a\\,b,c"}};
  c.CustomWork = {TextValue(10, "anna.w|||anna.w")};
  version_ = TVCardVersion::k30;
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "ADR;TYPE=HOME:;;Home Rd 2;Town\\, North;;;",
                   "LABEL;TYPE=HOME:Home Rd 2\\, Town\\, North", "CATEGORIES:a\\,b,c",
                   "LOGO;TYPE=GIF;ENCODING=b:R0lG", "ROLE;TYPE=WORK:Lead\\nTeam",
                   "X-SKYPE;TYPE=WORK,PREF:anna.w"}));
  // The label setting is still on, yet no LABEL line is expected: 4.0 has no such property.
  version_ = TVCardVersion::k40;
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "ADR;TYPE=home:;;Home Rd 2;Town\\, North;;;",
                   "CATEGORIES:a\\,b,c", "LOGO:data:image/gif;base64,R0lG",
                   "ROLE;TYPE=WORK:Lead\\nTeam", "X-SKYPE;TYPE=work;PREF=1:anna.w"}));
}

TEST_F(VCardWriterTest, FoldsLongLinesOfVersion3And4Only) {
  TPhoneRec c = Anna();
  c.Photo = "B|PNG|" + std::string(200, 'A');
  for (TVCardVersion v : {TVCardVersion::k21, TVCardVersion::k30, TVCardVersion::k40}) {
    version_ = v;
    const std::string text = Write(TPhoneRec(c));
    size_t longest = 0;
    // Folded pieces stay separate entries here, so this measures physical lines. The 75 bytes
    // include the leading space of a continuation but not the CR LF.
    for (const std::string& line : Split(text, "\r\n")) longest = std::max(longest, line.size());
    if (v == TVCardVersion::k21) {
      EXPECT_GT(longest, 200u);
    } else {
      EXPECT_EQ(longest, 75u) << VCardVersionText(v);
    }
  }
}

// The writer puts an original in place of the line it would make while the field still holds
// what the original put there, and drops it once the user changed the field; every other kept
// property is written as it was kept.
TEST_F(VCardWriterTest, WritesTheOriginalOfAValueWhileTheFieldHoldsIt) {
  TPhoneRec c = Anna();
  // The home piece holds 555 0100, the other piece 555 0199. PAGER names neither work nor home, so
  // that original fits the other piece and replaces its line; the marker itself is not written.
  c.Phone = "|555 0100|555 0199";
  c.UnusedFields = {{"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555 0199"},
                    {"item1.TEL", "X-LINNET-ORIGINAL:555 0100"},
                    {"item1.X-ABLABEL", ":school"}};
  // The group's original fits the home piece only if its parameters say HOME: it does not, so
  // the home number is written from the field; its label stays.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "TEL;HOME;VOICE:555 0100",
                            "TEL;TYPE=PAGER:555 0199", "item1.X-ABLABEL:school"}));
  c.UnusedFields = {{"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555 0199"},
                    {"item1.TEL", "X-LINNET-ORIGINAL;HOME:555 0100"}};
  // With HOME among its parameters the group's original now fits the home piece, and its line
  // keeps the item1 prefix.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "item1.TEL;HOME:555 0100",
                            "TEL;TYPE=PAGER:555 0199"}));
  // The user changed the pager's number and moved the other to work.
  c.Phone = "555 0100||555 0198";
  // Both originals drop out: 555 0198 differs from the kept pager number, and 555 0100 now sits in
  // the work piece while its original says HOME.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "TEL;WORK;VOICE:555 0100",
                            "TEL;VOICE:555 0198"}));
}

TEST_F(VCardWriterTest, WritesAnAddressAsItCameWhileItsColumnsHoldIt) {
  TPhoneRec c = Anna();
  // The column has a comma where the original has a line break, and nothing of PL 12 or Rappu B.
  // The comparison must allow for both, or those parts would be lost on export.
  c.Address = "|Mannerheimintie 5, Asunto 7|";
  c.City = "|Helsinki|";
  c.PostalCode = "|00100|";
  c.Country = "|Suomi|";
  c.UnusedFields = {
      {"ADR",
       "X-LINNET-ORIGINAL;HOME:PL 12;Rappu B;Mannerheimintie 5\\nAsunto 7;Helsinki;;00100;Suomi"},
      {"ADR", "HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi"},
      {"LABEL", "HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}};
  env_.settings().Export.ExportLabelProperty = true;  // the kept label stands for the home one
  version_ = TVCardVersion::k30;
  // The first ADR line reaches 75 bytes at "Suo", so it is folded and "mi" follows after a space.
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                   "ADR;TYPE=HOME:PL 12;Rappu B;Mannerheimintie 5\\nAsunto 7;Helsinki;;00100;Suo",
                   " mi", "ADR;TYPE=HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi",
                   "LABEL;TYPE=HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}));
  // One changed column is enough to drop the marked original: the address is made from the
  // columns, without PL 12 and Rappu B. The unmarked Porvoo address stays.
  c.City = "|Espoo|";
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;",
                            "ADR;TYPE=HOME:;;Mannerheimintie 5\\, Asunto 7;Espoo;;00100;Suomi",
                            "ADR;TYPE=HOME:;;Kes\xC3\xA4tie 3;Porvoo;;06100;Suomi",
                            "LABEL;TYPE=HOME:Mannerheimintie 5\\nAsunto 7\\n00100 Helsinki"}));
}

TEST_F(VCardWriterTest, WritesKeptValuesInEachVersionsForm) {
  TPhoneRec c = Anna();
  c.Note = "first";
  // Kept values are stored with their escapes. For 2.1 the comma loses its backslash, the
  // semicolon keeps it and \n becomes an encoded line break; 4.0 takes the text as it stands.
  c.UnusedFields = {{"NOTE", ":second\\; with a\\, b\\nand a line"},
                    {"N", "X-LINNET-ORIGINAL;LANGUAGE=de:Smith;Anna;;;"},
                    {"ORG", ":Club;Board"}};
  // Kept properties that no field holds come after the addresses, as unused ones always did.
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N;LANGUAGE=de:Smith;Anna;;;",
                            "NOTE;ENCODING=QUOTED-PRINTABLE:second\\; with a, b=0D=0Aand a line",
                            "ORG:Club;Board", "NOTE:first"}));
  version_ = TVCardVersion::k40;
  EXPECT_EQ(Body(c),
            Lines({"FN:Anna Smith", "N;LANGUAGE=de:Smith;Anna;;;",
                   "NOTE:second\\; with a\\, b\\nand a line", "ORG:Club;Board", "NOTE:first"}));
}

TEST_F(VCardWriterTest, WritesACustomValueWithCommasAsItsOriginal) {
  TUserFieldProperty assistant;
  assistant.ID = 7;
  assistant.Name = "Assistant";
  assistant.vCardAttr = "X-ASSISTANT";
  fields_ = {assistant};
  TUserFieldValue v;
  v.PropertyID = 7;
  // A comma separates values in this text, which alone would give three. The marked original shows
  // that "Dubois, Zoë" is one value, so two lines are expected, the second for Bob.
  v.Text = "Dubois, Zo\xC3\xAB, Bob";
  TPhoneRec c = Anna();
  c.CustomPerson = {v};
  c.UnusedFields = {{"X-ASSISTANT", "X-LINNET-ORIGINAL:Dubois\\, Zo\xC3\xAB"}};
  version_ = TVCardVersion::k30;
  EXPECT_EQ(Body(c), Lines({"FN:Anna Smith", "N:Smith;Anna;;;", "X-ASSISTANT:Dubois\\, Zo\xC3\xAB",
                            "X-ASSISTANT:Bob"}));
}

}  // namespace
}  // namespace linnet
