/*
 * Reads vCard text into a document, maps its cards to contact records and compares the columns of
 * the records with the values expected in them. Short cards written in place pin down single
 * rules, and sample files run whole cards through the same path. That path goes from bytes to a
 * document, then to a decoder that depends on how the document was read, then to the records. Two
 * kinds of expectation recur: columns that pack the values of several groups with "|" between
 * them, and the map of properties kept beside the columns. ImportName is tested apart, because it
 * works on the document itself and needs settings. The last test sends damaged samples down the
 * path and checks only what must hold whatever the damage.
 */
#include "vcard/import_mapping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/ole_date.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "settings_fixture.h"
#include "test_support.h"
#include "vcard/base64.h"
#include "vcard/reader.h"

namespace linnet {
namespace {

using testing::Lines;
using testing::ReadSample;
using testing::ReadText;

// Without a time the result is midnight, so a column that holds a bare day can be compared with it
// exactly.
double Date(int y, int m, int d, int h = 0, int n = 0, int s = 0) {
  return EncodeOleDate(CivilTime{y, m, d, h, n, s});
}

// The default options name a nameless card "Default Name" and keep the properties that no column
// takes; a test that passes false as the second option gets an empty UnusedFields.
std::vector<TPhoneRec> Map(
    std::string text, TMappingOptions options = {"Default Name", true},
    TUtf8WithoutCharset utf8_mode = TUtf8WithoutCharset::kWhenCardDeclaresUtf8) {
  TVCardDocument doc = ReadText(std::move(text), utf8_mode);
  // The decoder can only be built after reading, since reading finds out whether the text was
  // Unicode. The ANSI code page is asked for on each call, so a test can change it between two
  // calls.
  const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
  return MapVCardRecords(doc, decoder, options);
}

// For text with exactly one card. A wrong count is reported without ending the test, and the empty
// record returned when there is no card keeps the index valid.
TPhoneRec MapOne(std::string text) {
  std::vector<TPhoneRec> records = Map(std::move(text));
  EXPECT_EQ(records.size(), 1u);
  return records.empty() ? TPhoneRec() : records[0];
}

// Wraps the lines in a version 2.1 card. The version matters to the expectations: 2.1 allows bare
// parameter words such as CELL, and its REV and undeclared 8-bit text are read differently from
// those of 3.0.
std::string Card(std::initializer_list<std::string_view> lines) {
  std::string text = "BEGIN:VCARD\r\nVERSION:2.1\r\n";
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text + "END:VCARD\r\n";
}

TEST(VCardMapping, SortsTelephoneNumbersByTheirTypes) {
  const TPhoneRec c =
      MapOne(Card({"TEL;CELL;WORK:1", "TEL;WORK:2", "TEL;WORK;VOICE:3", "TEL;VOICE:4",
                   "TEL;FAX;HOME:5", "TEL;TYPE=cell:6", "TEL;HOME: 7 "}));
  // A packed column holds work, home and other, in this order. CELL outweighs WORK in choosing the
  // column, while WORK still chooses the slot: number 1 goes to the mobile column's first slot,
  // and 6, which has no group, to its third.
  EXPECT_EQ(c.PhoneMobile, "1||6");
  // Two numbers of one group share a slot, joined with ", " in the order of the card, and the
  // spaces around 7 are trimmed.
  EXPECT_EQ(c.Phone, "2, 3|7|4");
  EXPECT_EQ(c.PhoneFax, "|5|");
}

TEST(VCardMapping, KeepsAPreferredEmailInItsGroupAndAsThePreferredOne) {
  const TPhoneRec c =
      MapOne(Card({"EMAIL;PREF;WORK:w@example.com", "EMAIL;HOME:h@example.com", "EMAIL:o@x"}));
  // The fourth slot repeats the preferred address, which also stays in its own group. Without a
  // PREF the slot is empty but still there, hence the closing "|" in the next expectation; a
  // telephone column has a fourth slot only when a number is preferred.
  EXPECT_EQ(c.Email, "w@example.com|h@example.com|o@x|w@example.com");
  EXPECT_EQ(MapOne(Card({"EMAIL:o@x"})).Email, "||o@x|");
}

// The third unit of an organisation is the office, whichever program wrote the card; what the
// fields cannot hold (a fourth unit) is kept with the card's own spelling.
TEST(VCardMapping, KeepsTheThirdUnitOfAnyOrganisation) {
  const TPhoneRec c = MapOne(Card({"ORG:ACME;Sales;Room 5;Extra"}));
  EXPECT_EQ(c.Company + "/" + c.Department + "/" + c.Office, "ACME/Sales/Room 5");
  // A kept property is stored under its name as its parameters, a colon and its value. The mark
  // X-LINNET-ORIGINAL in front says that columns were filled from the same property, so this is
  // its full spelling and not a second value.
  const std::multimap<std::string, std::string> kept = {
      {"ORG", "X-LINNET-ORIGINAL:ACME;Sales;Room 5;Extra"}};
  EXPECT_EQ(c.UnusedFields, kept);
  EXPECT_TRUE(MapOne(Card({"ORG:ACME;Sales;Room 5"})).UnusedFields.empty());
}

// A note fills its field; one whose line says more than the field's (a language, a group) is also
// kept as the card's own, with its whole value.
TEST(VCardMapping, KeepsTheNoteInItsFieldAndAsAnOriginalWhereItsLineSaysMore) {
  const TPhoneRec plain = MapOne(Card({"NOTE:Call after six"}));
  EXPECT_EQ(plain.Note, "Call after six");
  EXPECT_TRUE(plain.UnusedFields.empty());
  for (const char* line :
       {"NOTE;LANGUAGE=de:Nach sechs anrufen", "item1.NOTE:Nach sechs anrufen"}) {
    const TPhoneRec c = MapOne(Card({line}));
    EXPECT_EQ(c.Note, "Nach sechs anrufen") << line;
    ASSERT_EQ(c.UnusedFields.size(), 1u) << line;
    // Only the end is compared: the first line has a parameter before the colon and the second has
    // none, but the whole value must follow in both.
    EXPECT_TRUE(c.UnusedFields.begin()->second.ends_with(":Nach sechs anrufen"))
        << line << ": " << c.UnusedFields.begin()->second;
  }
}

TEST(VCardMapping, NamesACardWithoutNByItsFormattedNameOrTheDefault) {
  const TPhoneRec fn = MapOne(Card({"FN:Anna Smith"}));
  // A formatted name is not split into parts. It goes whole into FirstName, and StrByFullName
  // records where it came from.
  EXPECT_EQ(fn.FirstName, "Anna Smith");
  EXPECT_EQ(fn.LastName, "");
  EXPECT_TRUE(fn.StrByFullName);
  EXPECT_EQ(MapOne(Card({"N:", "TEL:1"})).FirstName, "Default Name");
  const TPhoneRec n = MapOne(Card({"N:Smith;Anna;Maria;Dr.;PhD", "FN:ignored"}));
  EXPECT_EQ(n.LastName + "/" + n.FirstName + "/" + n.MiddleName + "/" + n.Prefix + "/" + n.Suffix,
            "Smith/Anna/Maria/Dr./PhD");
}

// Phones write "N:;;;;" for a contact without a name: such an N names nobody, so FN or the
// default name does. Mapped without a default name, a card that names nobody has no name part
// (the import names it), while a card with a name of its own keeps it.
TEST(VCardMapping, AnNOfEmptyComponentsNamesNobody) {
  const struct {
    std::string card;
    std::string first, last;
    bool own;
  } cases[] = {
      {Card({"N:;;;;", "FN:Anna Smith", "TEL:1"}), "Anna Smith", "", true},
      {Card({"N: ; ;;;", "TEL:1"}), "", "", false},
      {Card({"N:;;;;", "FN:", "TEL:1"}), "", "", false},
      {Card({"TEL;CELL:1"}), "", "", false},
      {Card({"ORG:Pizza Roma", "TEL:1"}), "", "", false},
      {Card({"N:;;;;", "N:Smith;Anna"}), "Anna", "Smith", true},
      {Card({"N:Smith;;;;"}), "", "Smith", true},
  };
  for (const auto& c : cases) {
    // With an empty default name the record shows what the card itself gave, so HasNameOfItsOwn
    // can tell the two kinds of card apart. A company or a component of spaces is no name, and an
    // empty N does not keep a later N from being used.
    const std::vector<TPhoneRec> records = Map(c.card, {"", true});
    ASSERT_EQ(records.size(), 1u) << c.card;
    EXPECT_EQ(records[0].FirstName, c.first) << c.card;
    EXPECT_EQ(records[0].LastName, c.last) << c.card;
    EXPECT_EQ(HasNameOfItsOwn(records[0]), c.own) << c.card;
    EXPECT_TRUE(records[0].UnusedFields.empty()) << "the empty N is not kept: " << c.card;
    if (!c.own) {
      // The same card mapped with a default name gets it, which shows that the empty name above
      // came from the option.
      EXPECT_EQ(MapOne(c.card).FirstName, "Default Name") << c.card;
    }
  }
}

TEST(VCardMapping, PacksAddressesPerGroup) {
  const TPhoneRec c =
      MapOne(Card({"ADR;WORK:;;Main St 1;Berlin;;;Germany", "ADR:;;Side St 2;Potsdam;BB;14467;"}));
  // Each part of an address has its own packed column, and the slots correspond across columns:
  // slot one is Main St 1, Berlin, Germany and slot three is Side St 2, Potsdam, BB, 14467. A part
  // that is missing must leave its slot empty, as in "||BB", or the parts of two addresses would
  // mix.
  EXPECT_EQ(c.Address, "Main St 1||Side St 2");
  EXPECT_EQ(c.City, "Berlin||Potsdam");
  EXPECT_EQ(c.Region, "||BB");
  EXPECT_EQ(c.PostalCode, "||14467");
  EXPECT_EQ(c.Country, "Germany||");
}

TEST(VCardMapping, TakesTheStreetFromALabelWhenThereIsNoAddress) {
  // An address of at most two components has no street.
  const TPhoneRec c = MapOne(Card({"LABEL;HOME:Main St 1\\nBerlin", "ADR;WORK:;",
                                   "LABEL;WORK;ENCODING=QUOTED-PRINTABLE:Room 5=0D=0ASite B"}));
  // Both labels become one line, with ", " for a break whether it was written as \n or as =0D=0A.
  // The work label is used although the card has a work ADR, because that one has no street.
  EXPECT_EQ(c.Address, "Room 5, Site B|Main St 1, Berlin|");
  // The text of a label is not taken apart, so Berlin stays in the street and the city column has
  // only empty slots.
  EXPECT_EQ(c.City, "||");
}

TEST(VCardMapping, KeepsUnusedPropertiesWithTheirParametersOnePerOccurrence) {
  const std::string text = Card({"ROLE;WORK:Lead", "CATEGORIES:a", "CATEGORIES:b"});
  const TPhoneRec c = Map(text)[0];
  // The semicolon after the property name is dropped and the colon before the value stays, so a
  // property without parameters starts with ":". A multimap is needed to hold CATEGORIES twice.
  const std::multimap<std::string, std::string> want = {
      {"CATEGORIES", ":a"}, {"CATEGORIES", ":b"}, {"ROLE", "WORK:Lead"}};
  EXPECT_EQ(c.UnusedFields, want);
  EXPECT_TRUE(Map(text, {"x", false})[0].UnusedFields.empty());
}

TEST(VCardMapping, TakesTheCardsUidAsWrittenInEveryVersion) {
  struct Case {
    const char* version;
    std::vector<std::string> lines;
    const char* want;
  } cases[] = {
      {"2.1", {"UID:42"}, "42"},
      {"3.0", {"UID:urn:uuid:A1B2\\,x"}, "urn:uuid:A1B2\\,x"},  // escapes stay
      {"4.0", {"UID;VALUE=text:a b"}, "a b"},
      {"3.0", {"UID:first", "UID:second"}, "first"},  // the second names nobody else
      {"3.0", {"UID:"}, ""},
      {"2.1", {"UID;ENCODING=QUOTED-PRINTABLE:a=0D=0Ab"}, "ab"},
  };
  for (const Case& test : cases) {
    std::string text =
        "BEGIN:VCARD\r\nVERSION:" + std::string(test.version) + "\r\nN:Smith;Anna\r\n";
    for (const std::string& line : test.lines) text += line + "\r\n";
    const TPhoneRec c = MapOne(text + "END:VCARD\r\n");
    // Escapes are left alone because the identifier has to match the one in the card.
    // Quoted-printable is decoded, though, and a line break that comes out of it is removed:
    // a=0D=0Ab gives "ab".
    EXPECT_EQ(c.UID, test.want) << test.lines[0];
    // This holds for the empty UID as well: the mapping leaves it empty and makes none up.
    EXPECT_FALSE(c.UIDMade);
    EXPECT_EQ(c.UnusedFields.count("UID"), 0u) << test.lines[0];
  }
}

// A file that an earlier version wrote from this version's phone book may carry the mark of an
// original among its parameters; the import does not take it for its own.
TEST(VCardMapping, DropsTheMarkOfAnOriginalThatAFileCarries) {
  const TPhoneRec c =
      MapOne(Card({"TEL;X-LINNET-ORIGINAL;TYPE=PAGER:555", "ROLE;X-LINNET-ORIGINAL:x"}));
  // ROLE shows the carried mark being dropped: only ":x" is left. TEL does have a mark, but as one
  // the mapping sets itself, since the number fills a column that cannot say PAGER.
  const std::multimap<std::string, std::string> kept = {
      {"ROLE", ":x"}, {"TEL", "X-LINNET-ORIGINAL;TYPE=PAGER:555"}};
  EXPECT_EQ(c.UnusedFields, kept);
  EXPECT_EQ(c.Phone, "||555");
}

TEST(VCardMapping, ReadsDatesAndKeepsTheCalendarDayOfABirthday) {
  for (std::string_view bday :
       {"19800517", "1980-05-17", "1980-05-17T00:00:00Z", "19800517T233000"}) {
    const TPhoneRec c = MapOne(Card({"BDAY:" + std::string(bday)}));
    EXPECT_TRUE(c.HasBirthDay) << bday;
    // Time and zone are cut off, not converted. Shifting 1980-05-17T00:00:00Z to a local time west
    // of Greenwich would move the birthday to the 16th.
    EXPECT_EQ(c.BirthDay, Date(1980, 5, 17)) << bday;
  }
  // A date without a year does not fit the column, so the flag stays false.
  EXPECT_FALSE(MapOne(Card({"BDAY:--0517"})).HasBirthDay);
  const TPhoneRec rev = MapOne(Card({"REV:20140517T103000Z"}));
  EXPECT_TRUE(rev.HasDateTimeMod);
  // In a 2.1 card the time is taken as local despite its "Z" and converted to UTC; the 3.0 sample
  // further down expects the opposite. The tolerance of 1e-7 days is below a hundredth of a
  // second.
  EXPECT_NEAR(rev.DateTimeMod, platform::LocalToUtc(Date(2014, 5, 17, 10, 30)), 1e-7);
}

TEST(VCardMapping, GathersXPropertiesByGroup) {
  const TPhoneRec c = MapOne(
      Card({"X-SKYPE;WORK:w", "X-SKYPE:o1", "X-SKYPE;TYPE=HOME:h", "X-SKYPE:o2", "X-ICQ:1|2"}));
  EXPECT_EQ(c.XWork.at("X-SKYPE"), "w");
  EXPECT_EQ(c.XHome.at("X-SKYPE"), "h");
  // Values of one property in one group are joined in card order, as with telephone numbers.
  EXPECT_EQ(c.XOther.at("X-SKYPE"), "o1, o2");
  EXPECT_EQ(c.XOther.at("X-ICQ"), "1_2");  // "|" never reaches the packed columns
  EXPECT_EQ(c.XWork.count("X-ICQ"), 0u);
}

TEST(VCardMapping, TakesPhotosInTheirCommonForms) {
  const std::string jpeg = ReadSample("photo.jpg.b64");
  const std::string png = ReadSample("photo.png.b64");
  // The explicit lengths here and below are needed because the headers contain zero bytes, at
  // which a string built from the bare literal would end.
  const std::string gif = Base64Encode(std::string("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13));
  const std::string bmp =
      Base64Encode(std::string("BM\x3A\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14));
  const std::string tiff = Base64Encode(std::string("II*\x00\x08\x00\x00\x00", 8));
  std::string damaged = jpeg;  // a stray "=" and a character outside the alphabet
  // The later position goes first, so that the second insertion does not shift where the first one
  // lands in the original text. The sample must have at least 301 characters, or insert throws.
  damaged.insert(301, "=");
  damaged.insert(200, "*");
  struct Case {
    std::string name, line, want;
  } cases[] = {
      {"2.1", "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + jpeg, "BASE64|JPEG|" + jpeg},
      {"bare 2.1 words", "PHOTO;JPEG;BASE64:" + jpeg, "BASE64|JPEG|" + jpeg},
      {"data URI", "PHOTO:data:image/png;base64," + png, "BASE64|PNG|" + png},
      {"data URI with media type", "PHOTO;MEDIATYPE=image/png:data:image/png;base64," + png,
       "BASE64|PNG|" + png},
      {"an address is no picture", "PHOTO;GIF:http://example.com/me.gif", ""},
      {"no type: the bytes tell", "PHOTO;ENCODING=B:" + jpeg, "B|JPEG|" + jpeg},
      {"no encoding either", "PHOTO:" + jpeg, "BASE64|JPEG|" + jpeg},
      {"PNG bytes labelled JPEG", "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + png, "BASE64|PNG|" + png},
      {"GIF", "PHOTO;ENCODING=b:" + gif, "B|GIF|" + gif},
      {"BMP labelled JPEG", "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + bmp, "BASE64|BMP|" + bmp},
      {"another format as the card names it", "PHOTO;ENCODING=b;TYPE=TIFF:" + tiff,
       "B|TIFF|" + tiff},
      {"damaged Base64 is read leniently and stored anew",
       "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + damaged, "BASE64|JPEG|" + jpeg},
  };
  // A photo is stored as encoding, format and Base64 text. The format comes from the first bytes
  // when they are known, whatever the label says, so PNG bytes labelled JPEG are stored as PNG;
  // for other bytes, such as TIFF, the label decides. The encoding keeps the card's word in
  // capitals and is BASE64 when the card gives none.
  for (const auto& c : cases) EXPECT_EQ(MapOne(Card({c.line})).Photo, c.want) << c.name;
}

// A photo that is no embedded picture of a known format, and every photo after the first, is
// kept as the card had it, to be written back.
TEST(VCardMapping, KeepsEveryPhotoItCannotShow) {
  const std::string jpeg = ReadSample("photo.jpg.b64");
  // Unlike the TIFF in the test above, this one comes without a TYPE, so neither its bytes nor the
  // card name a format and it cannot fill the column.
  const std::string tiff = Base64Encode(std::string("II*\x00\x08\x00\x00\x00", 8));
  const TPhoneRec c = MapOne(
      Card({"PHOTO;VALUE=URL:http://example.com/me.jpg", "PHOTO;ENCODING=BASE64:" + tiff,
            "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + jpeg, "PHOTO;ENCODING=BASE64;TYPE=JPEG:" + jpeg}));
  // The first photo that can be shown wins, even as the third in the card; the identical fourth is
  // kept and not dropped as a duplicate.
  EXPECT_EQ(c.Photo, "BASE64|JPEG|" + jpeg);
  const std::multimap<std::string, std::string> kept = {
      {"PHOTO", "VALUE=URL:http://example.com/me.jpg"},
      {"PHOTO", "ENCODING=BASE64:" + tiff},
      {"PHOTO", "ENCODING=BASE64;TYPE=JPEG:" + jpeg}};
  // Entries with equal keys stay in the order of insertion, so this comparison also checks that
  // the photos keep the order of the card.
  EXPECT_EQ(c.UnusedFields, kept);
}

TEST(VCardMapping, KeepsTheLineBreaksOfAQuotedPrintableNote) {
  const TPhoneRec c = MapOne(Card({"NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atwo=0Athree",
                                   "TITLE;ENCODING="
                                   "QUOTED-PRINTABLE:a=0D=0Ab"}));
  // A lone =0A becomes a full CR LF too, so the note has one kind of line break whatever the card
  // used.
  EXPECT_EQ(c.Note, "one\r\ntwo\r\nthree");
  EXPECT_EQ(c.Post, "a b");  // a field of one line
}

TEST(VCardMapping, MapsAnOutlookCard) {
  const TPhoneRec c = MapOne(ReadSample("outlook_21.vcf"));
  EXPECT_EQ(c.LastName, "Müller");
  EXPECT_EQ(c.FirstName, "Jürgen");
  EXPECT_EQ(c.Prefix, "Dr.");
  EXPECT_EQ(c.Company, "Beispiel GmbH");
  EXPECT_EQ(c.Department, "Vertrieb");
  EXPECT_EQ(c.Post, "Verkaufsleiter");
  EXPECT_EQ(c.Phone, "+49 30 1234567|+49 30 7654321|");
  EXPECT_EQ(c.PhoneMobile, "||+49 170 1234567");
  EXPECT_EQ(c.PhoneFax, "+49 30 1234568||");
  EXPECT_EQ(c.Address, "Hauptstraße 1, Aufgang B||");
  EXPECT_EQ(c.City, "Berlin||");
  EXPECT_EQ(c.PostalCode, "10115||");
  EXPECT_EQ(c.Country, "Deutschland||");
  EXPECT_EQ(c.WebPage, "http://www.example.de||");
  // The address has no group, so it stands in the third slot, and again in the fourth as the
  // preferred one.
  EXPECT_EQ(c.Email, "||j.mueller@example.de|j.mueller@example.de");
  EXPECT_EQ(c.Note, "Erste Zeile\r\nZweite Zeile; mit Größe");
  EXPECT_EQ(c.Photo, "BASE64|JPEG|" + ReadSample("photo.jpg.b64"));
  EXPECT_EQ(c.XOther.at("X-MS-OL-DEFAULT-POSTAL-ADDRESS"), "2");
  EXPECT_TRUE(c.HasDateTimeMod);
}

TEST(VCardMapping, MapsPhoneCardsWithQuotedPrintableUtf8) {
  const std::vector<TPhoneRec> r = Map(ReadSample("android_21.vcf"));
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].LastName, "Иванов");
  EXPECT_EQ(r[0].FirstName, "Иван");
  EXPECT_EQ(r[0].PhoneMobile, "||+7 916 123-45-67");
  EXPECT_EQ(r[0].Phone, "|+7 495 123-45-67|");
  EXPECT_EQ(r[0].PhoneFax, "+7 495 765-43-21||");
  EXPECT_EQ(r[0].Email, "|ivan@example.ru||");
  EXPECT_EQ(r[0].Note, "Первая строка\r\nВторая строка");
  EXPECT_EQ(r[0].BirthDay, Date(1975, 3, 8));
  EXPECT_EQ(r[0].Photo, "BASE64|JPEG|" + ReadSample("photo.jpg.b64"));
  // The semicolons of an X- property do not split it; the value is stored whole.
  EXPECT_EQ(r[0].XOther.at("X-ANDROID-CUSTOM"),
            "vnd.android.cursor.item/nickname;Ваня;1;;;;;;;;;;;;;");
  EXPECT_EQ(r[1].FirstName, "Hausmeister");
  EXPECT_EQ(r[1].Phone, "||0800 123");
}

TEST(VCardMapping, MapsVersion3CardsWithGroupsEscapesAndLabels) {
  const std::vector<TPhoneRec> r = Map(ReadSample("apple_30.vcf"));
  ASSERT_EQ(r.size(), 2u);
  const TPhoneRec& a = r[0];
  EXPECT_EQ(a.LastName + "/" + a.FirstName + "/" + a.Nickname, "Appleseed/Johnny/Johnny");
  EXPECT_EQ(a.Company + "/" + a.Department + "/" + a.Post, "Apple Inc./Engineering/Engineer");
  EXPECT_EQ(a.Email, "|j@home.example|johnny@example.com|johnny@example.com");
  // The mobile column gets a fourth slot for a preferred number just as the telephone column does.
  EXPECT_EQ(a.PhoneMobile, "||(408) 555-0100|(408) 555-0100");
  EXPECT_EQ(a.Phone, "(408) 555-0101||");
  EXPECT_EQ(a.Address, "|1 Infinite Loop, Building 2|");
  // Four packed columns run together here: "|Cupertino|", "|CA|", "|95014|" and "|USA|", each with
  // only its home slot filled.
  EXPECT_EQ(a.City + a.Region + a.PostalCode + a.Country, "|Cupertino||CA||95014||USA|");
  EXPECT_EQ(a.WebPage, "||http://www.example.com|http://www.example.com");
  EXPECT_EQ(a.Note,
            "First line\r\nSecond line, with comma and a long text that the writer folded in the "
            "middle of a word");
  EXPECT_EQ(a.BirthDay, Date(1955, 2, 24));
  EXPECT_EQ(a.Photo, "B|JPEG|" + ReadSample("photo.jpg.b64"));
  // Apple's labels belong to the properties of their group: they are kept with it, as are the
  // spellings the fields cannot give back (the group, a street of two lines, a PREF address).
  EXPECT_EQ(a.XOther.count("X-ABLABEL"), 0u);
  EXPECT_EQ(a.XOther.at("X-SOCIALPROFILE"), "http://twitter.com/johnny");
  const std::multimap<std::string, std::string> kept = {
      {"item1.EMAIL", "X-LINNET-ORIGINAL;type=INTERNET;type=pref:johnny@example.com"},
      {"item1.X-ABLABEL", ":_$!<Other>!$_"},
      {"item2.ADR",
       "X-LINNET-ORIGINAL;type=HOME;type=pref:;;1 Infinite Loop\\nBuilding "
       "2;Cupertino;CA;95014;USA"},
      {"item2.X-ABADR", ":us"},
      {"item3.URL", "X-LINNET-ORIGINAL;type=pref:http://www.example.com"},
      {"item3.X-ABLABEL", ":_$!<HomePage>!$_"},
      {"X-SOCIALPROFILE", "X-LINNET-ORIGINAL;type=twitter:http://twitter.com/johnny"}};
  EXPECT_EQ(a.UnusedFields, kept);
  // A 3.0 writer means its "Z": the time is UTC as it stands.
  EXPECT_NEAR(a.DateTimeMod, Date(2020, 1, 2, 3, 4, 5), 1e-7);

  const TPhoneRec& b = r[1];
  EXPECT_EQ(b.Prefix + " " + b.FirstName + " " + b.MiddleName + " " + b.LastName + " " + b.Suffix,
            "Mr. John Quinlan Public Esq.");
  EXPECT_EQ(b.Address,
            "|Mr.John Q. Public, Esq., Mail Drop: TNE QB, 123 Main Street, Any Town, CA  "
            "91921-1234, U.S.A.|");
  EXPECT_EQ(b.Company + "/" + b.Department + "/" + b.Office,
            "ABC, Inc./North American Division/Marketing");
  EXPECT_EQ(b.Phone, "+1-213-555-1234|||+1-213-555-1234");
  EXPECT_EQ(b.UnusedFields.count("TEL"), 1u);  // its MSG
  EXPECT_EQ(b.UnusedFields.count("LABEL"), 1u);
}

TEST(VCardMapping, MapsVersion4CardsWithUriValuesAndDataPhotos) {
  const std::vector<TPhoneRec> r = Map(ReadSample("rfc6350_40.vcf"));
  ASSERT_EQ(r.size(), 2u);
  const TPhoneRec& s = r[0];
  // The two suffixes stay one text with the comma of the card between them.
  EXPECT_EQ(s.LastName + "/" + s.FirstName + "/" + s.Suffix, "Perreault/Simon/ing. jr,M.Sc.");
  EXPECT_FALSE(s.HasBirthDay);  // a birthday without a year
  EXPECT_EQ(s.Company, "Viagenie");
  EXPECT_EQ(s.Address, "2875 Laurier||");
  EXPECT_EQ(s.City + s.Region + s.PostalCode + s.Country, "Quebec||QC||G1V 2M2||Canada||");
  // The number loses the scheme of its URI but keeps the extension, and as the preferred one it
  // appears again in the fourth slot.
  EXPECT_EQ(s.Phone, "+1-418-656-9254;ext=102|||+1-418-656-9254;ext=102");
  EXPECT_EQ(s.PhoneMobile, "+1-418-262-6501||");
  EXPECT_EQ(s.Email, "simon.perreault@viagenie.ca|||");
  EXPECT_EQ(s.WebPage, "|http://nomis80.org|");
  // Properties without the mark filled no column, among them the birthday that lacks a year. Those
  // with it did, but lost something on the way: the ADR, for one, names a suite that appears in
  // neither the street nor another column.
  const std::multimap<std::string, std::string> unused = {
      {"ADR", "X-LINNET-ORIGINAL;TYPE=work:;Suite D2-630;2875 Laurier;Quebec;QC;G1V 2M2;Canada"},
      {"ANNIVERSARY", ":20090808T1430-0500"},
      {"BDAY", ":--0203"},
      {"GENDER", ":M"},
      {"GEO", "TYPE=work:geo:46.772673,-71.282945"},
      {"KEY", "TYPE=work;VALUE=uri:http://www.viagenie.ca/simon.perreault/simon.asc"},
      {"LANG", "PREF=1:fr"},
      {"LANG", "PREF=2:en"},
      {"ORG", "X-LINNET-ORIGINAL;TYPE=work:Viagenie"},
      {"TEL",
       "X-LINNET-ORIGINAL;VALUE=uri;TYPE=\"work,cell,voice,video,text\":tel:+1-418-262-6501"},
      {"TZ", ":-0500"}};
  EXPECT_EQ(s.UnusedFields, unused);
  EXPECT_EQ(r[1].LastName, "Große");  // 4.0 text is UTF-8 without saying so
  EXPECT_EQ(r[1].Photo, "BASE64|PNG|" + ReadSample("photo.png.b64"));
}

TEST(VCardMapping, ReadsRawEightBitTextInTheAnsiCodePage) {
  const TPhoneRec western = MapOne(ReadSample("raw_8bit_1252.vcf"));
  EXPECT_EQ(western.LastName, "Müller");
  EXPECT_EQ(western.Address, "|Straße 5|");
  EXPECT_EQ(western.City, "|München|");

  // Map picks the new code page up on its next call, so the western card has to be read before
  // this line.
  testing::ScopedEnv cyrillic("LINNET_ANSI_CODEPAGE", "1251");
  const TPhoneRec c = MapOne(ReadSample("raw_8bit_1251.vcf"));
  EXPECT_EQ(c.LastName + " " + c.FirstName + " " + c.Post, "Петров Пётр Инженер");
}

TEST(VCardMapping, ReadsUndeclaredUtf8OfVersion3CardsAsUtf8) {
  // Raw UTF-8, as phones write 3.0 cards; a 2.1 card with the same bytes is ANSI text.
  const std::string name =
      "N:\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2;\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\r\n";
  // The default mode is enough here: the card declares no charset, but its version is 3.0 and its
  // bytes are valid UTF-8.
  EXPECT_EQ(MapOne("BEGIN:VCARD\r\nVERSION:3.0\r\n" + name + "END:VCARD\r\n").LastName, "Петров");
  // Each byte becomes a character of its own: D0 9F, one Cyrillic letter in UTF-8, is read in code
  // page 1252 as U+00D0 and U+0178, which are the first four bytes expected here.
  EXPECT_EQ(MapOne("BEGIN:VCARD\r\nVERSION:2.1\r\n" + name + "END:VCARD\r\n").LastName,
            "\xC3\x90\xC5\xB8\xC3\x90\xC2\xB5\xC3\x91\xE2\x80\x9A\xC3\x91\xE2\x82\xAC\xC3\x90\xC2"
            "\xBE\xC3\x90\xC2\xB2");
  // Bytes that are no UTF-8 stay text of the ANSI code page in a 3.0 card too.
  EXPECT_EQ(MapOne("BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xFCller;Anna\r\nEND:VCARD\r\n").LastName,
            "Müller");
}

TEST(VCardMapping, ReadsDeclaredShiftJisAndWindows1251) {
  const TPhoneRec jp = MapOne(ReadSample("shift_jis_21.vcf"));
  EXPECT_EQ(jp.LastName + jp.FirstName, "山田太郎");
  EXPECT_EQ(jp.Note, "日本語のメモ");
  EXPECT_EQ(jp.PhoneMobile, "||090-1234-5678");
  // Kept properties are decoded as well: the half-width katakana of the Shift_JIS file arrive as
  // UTF-8.
  EXPECT_EQ(jp.UnusedFields.find("SOUND")->second, "X-IRMC-N:ﾔﾏﾀﾞ;ﾀﾛｳ;;;");

  const TPhoneRec ru = MapOne(ReadSample("windows1251_21.vcf"));
  EXPECT_EQ(ru.LastName + " " + ru.FirstName, "Сидоров Сидор");
  EXPECT_EQ(ru.Company + "/" + ru.Department, "ООО Ромашка/Отдел продаж");
}

TEST(VCardImportName, FormatsTheNameOfTheFirstCard) {
  // ImportName builds the name from the FullName format of the settings, so it needs a fixture
  // where the mapping tests need none.
  testing::SettingsFixture env;
  struct Case {
    std::string text, want;
  } cases[] = {
      {Card({"N:Smith;Anna;;Dr.;", "FN:ignored"}) + Card({"N:Other;One"}), "Dr. Anna Smith"},
      {Card({"FN:Anna Smith"}), "Anna Smith"},
      {Card({"TEL:1"}), ""},
      {Card({"N:;;;;", "FN:Anna Smith"}), "Anna Smith"},
      {ReadSample("outlook_21.vcf"), "Dr. Jürgen Müller"},
  };
  for (const auto& c : cases) {
    const TVCardDocument doc = ReadText(c.text);
    // Only the first card counts, and a card without a name gives an empty text, not a default
    // name.
    EXPECT_EQ(ImportName(doc, TValueDecoder(1252, false), env.settings()), c.want) << c.text;
  }
  // Changed only after the loop, whose expectations rest on the default format.
  env.settings().Formats.FullName = "%L, %F (%N)";
  // The sixth component of N is taken as the nickname, which %N puts into the result.
  const TVCardDocument nick = ReadText(Card({"N:Smith;Anna;;;;Annie"}));
  EXPECT_EQ(ImportName(nick, TValueDecoder(1252, false), env.settings()), "Smith, Anna (Annie)");
}

}  // namespace
}  // namespace linnet

namespace linnet {
namespace {

// Cards cut and scrambled at random places must be read and mapped without failing; what a
// card cannot give is left out.
TEST(VCardMapping, SurvivesDamagedFiles) {
  // A fixed seed makes every run damage the samples in the same way, so a failure can be repeated.
  // It must not be zero, because the shifts and XORs below would then yield nothing but zeros.
  uint32_t x = 12345;
  auto next = [&x](uint32_t n) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    return x % n;
  };
  constexpr std::string_view kNoise[] = {"=",
                                         ";",
                                         ":",
                                         "\r\n",
                                         " ",
                                         "\\",
                                         "\xD0",
                                         "=D",
                                         "\r",
                                         "BEGIN:VCARD\r\n",
                                         "END:VCARD\r\n",
                                         "\xFF\xFE",
                                         "."};
  for (const char* sample :
       {"outlook_21.vcf", "android_21.vcf", "apple_30.vcf", "rfc6350_40.vcf", "shift_jis_21.vcf"}) {
    const std::string original = ReadSample(sample);
    for (int round = 0; round < 150; ++round) {
      std::string text = original;
      // One to six edits. The loop stops once the text is empty, since next(0) would divide by
      // zero.
      for (int edits = 1 + next(6); edits > 0 && !text.empty(); --edits) {
        const size_t at = next(static_cast<uint32_t>(text.size()));
        switch (next(3)) {
          case 0:
            // Removes up to 39 bytes; erase stops at the end of the text when fewer are left.
            text.erase(at, next(40));
            break;
          case 1:
            text.insert(at, kNoise[next(std::size(kNoise))]);
            break;
          default:
            text.resize(at);
        }
      }
      TVCardDocument doc;
      // The cast picks one of the three modes at random. Damage that leaves no readable card is an
      // accepted outcome, so such a round is skipped.
      if (ReadVCardBytes(text, static_cast<TUtf8WithoutCharset>(next(3)), doc) != kReadOk) continue;
      const TValueDecoder decoder(1252, doc.UnicodeText);
      const std::vector<TPhoneRec> records = MapVCardRecords(doc, decoder, {"x", true});
      // A damaged card still gives a record; none may be dropped or split in two.
      EXPECT_EQ(records.size(), doc.Records.size());
      for (const TPhoneRec& r : records) {
        // Two bars separate three groups and a third one sets off the preferred number. Any other
        // count means that a slot was lost or that a "|" from a value got into the column.
        const auto pieces = std::count(r.Phone.begin(), r.Phone.end(), '|');
        EXPECT_TRUE(pieces == 2 || pieces == 3) << sample;  // with or without a preferred one
      }
    }
  }
}

}  // namespace
}  // namespace linnet
