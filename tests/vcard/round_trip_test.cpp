#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "book_fixture.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "vcard/imported_fields.h"
#include "vcard/reader.h"
#include "vcard/vcard_file.h"
#include "vcard/vcard_import.h"

namespace linnet {
namespace {

// Everything of a record that a vCard carries, as one comparable text.
std::string Describe(const TPhoneRec& c) {
  std::string out;
  for (const std::string* f :
       {&c.FirstName, &c.MiddleName, &c.LastName,   &c.Nickname, &c.Prefix, &c.Suffix,
        &c.Post,      &c.Company,    &c.Department, &c.Office,   &c.Phone,  &c.PhoneMobile,
        &c.PhoneFax,  &c.Email,      &c.WebPage,    &c.Country,  &c.Region, &c.City,
        &c.Address,   &c.PostalCode, &c.Note})
    out += *f + "\n";
  // The picture and its type; the encoding word ("B", "BASE64") is the version's spelling.
  const std::vector<std::string> photo = Split(c.Photo, "|");
  if (photo.size() > 2) out += "photo " + photo[1] + " " + photo[2] + "\n";
  out += c.HasBirthDay ? FormatIsoDate(c.BirthDay) + "\n" : "no birthday\n";
  out += "modified " + FormatIsoDateTime(c.DateTimeMod) + "\n";
  const std::pair<const char*, const std::vector<TUserFieldValue>*> lists[] = {
      {"person", &c.CustomPerson},
      {"work", &c.CustomWork},
      {"home", &c.CustomHome},
      {"other", &c.CustomOther}};
  for (const auto& [name, list] : lists)
    for (const TUserFieldValue& v : *list)
      out += std::string(name) + " " + std::to_string(v.PropertyID) + " " +
             (v.Type == kFieldDate ? FormatIsoDate(v.Date) : v.Text) + "\n";
  for (const auto& [name, value] : c.UnusedFields) out += name + " = " + value + "\n";
  return out;
}

class RoundTripTest : public ::testing::Test, protected testing::BookFixture {
 protected:
  // A contact with every field, custom values in every group and unused properties; the texts
  // hold what must survive: characters of several scripts, commas, line breaks.
  TPhoneRec EveryField(const std::string& script) {
    TPhoneRec c;
    c.FirstName = "J" + script + "rgen";
    c.MiddleName = "Maria";
    c.LastName = "M" + script + "ller";
    c.Nickname = "Jo";
    c.Prefix = "Dr.";
    c.Suffix = "PhD";
    c.Post = "Head of " + script;
    c.Company = "ACME " + script;
    c.Department = "Sales";
    c.Office = "Room 5";
    c.Phone = "+49 30 1, +49 30 2|+49 30 3|+49 30 4";
    c.PhoneMobile = "0170 1|0170 2|0170 3";
    c.PhoneFax = "030 9||030 8";
    c.Email = "w@example.com|h@example.com|o@example.com|h@example.com";
    c.WebPage = "http://w.example|http://h.example|http://o.example";
    c.Address = "Main St 1|" + script + " 2|Side St 3";
    c.City = "Berlin|Potsdam|" + script;
    c.Region = "BE|BB|";
    c.PostalCode = "10115|14467|99999";
    c.Country = "Germany||" + script;
    c.Note = "Line one, " + script + "\r\nLine two\r\n\r\nLast line";
    c.Photo = "BASE64|JPEG|" + testing::ReadSample("photo.jpg.b64");
    c.HasBirthDay = true;
    c.BirthDay = EncodeOleDate(CivilTime{1980, 5, 17});
    c.CustomPerson = {Text("X-ASSISTANT", "Bob " + script), Date("X-ANNIVERSARY", 2001, 6, 2)};
    c.CustomWork = {Text("X-SKYPE", "jw")};
    c.CustomHome = {Text("X-SKYPE", "jh"), Text("X-ICQ", "12345")};
    c.CustomOther = {Text("X-SKYPE", "jo")};
    c.UnusedFields = {{"CATEGORIES", ":friends,golf"}, {"ROLE", "TYPE=WORK:Lead " + script}};
    return c;
  }

  TUserFieldValue Text(std::string_view attr, std::string text) {
    TUserFieldValue v;
    v.PropertyID = FieldId(attr);
    v.Text = std::move(text);
    return v;
  }
  // Type must be kFieldDate for Describe to compare the date; otherwise it would print the empty
  // Text.
  TUserFieldValue Date(std::string_view attr, int y, int m, int d) {
    TUserFieldValue v;
    v.PropertyID = FieldId(attr);
    v.Type = kFieldDate;
    v.HasDate = true;
    v.Date = EncodeOleDate(CivilTime{y, m, d});
    return v;
  }

  // Stores the contacts, exports them all, reads the file back and maps every card.
  std::vector<TPhoneRec> ExportAndImport(const std::vector<TPhoneRec>& contacts,
                                         std::vector<TPhoneRec>* stored = nullptr) {
    for (size_t i = 0; i < contacts.size(); ++i)
      AddContact("\\Contact " + std::to_string(i), contacts[i]);
    std::vector<TPhoneRec> records = ExportAll();
    if (stored) {
      for (int id : book().ListContactIds()) book().ReadContact(id, stored->emplace_back(), true);
    }
    return records;
  }

  // Exports every contact of the book, reads the file back and maps every card.
  std::vector<TPhoneRec> ExportAll() {
    TVCardFile file(settings(), book());
    std::string bytes;
    EXPECT_EQ(file.WriteAllContacts(bytes), static_cast<int>(book().ListContactIds().size()));
    exported_ = bytes;
    return Import(folder().Write("export.vcf", bytes));
  }

  // Reads a file and maps every card with its custom values.
  std::vector<TPhoneRec> Import(const std::string& path) {
    TVCardImport file(path, settings());
    EXPECT_EQ(file.Result(), kReadOk);
    EXPECT_EQ(file.SkippedCards(), 0);
    std::vector<TPhoneRec> records = file.MapVCardRecords("unnamed");
    testing::ScriptedQuestions questions;
    for (TPhoneRec& r : records) PrepareImportedContact(r, book(), language(), questions);
    EXPECT_TRUE(questions.questions_asked.empty());
    EXPECT_TRUE(questions.definitions_asked.empty());
    return records;
  }

  std::string exported_;
};

TEST_F(RoundTripTest, AnsiExportGivesBackEveryField) {
  std::vector<TPhoneRec> stored;
  const std::vector<TPhoneRec> back = ExportAndImport({EveryField("\xC3\xBC")}, &stored);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(Describe(back[0]), Describe(stored[0]));
  EXPECT_EQ(exported_.find("CHARSET=UTF-8"), std::string::npos);  // all of it fits windows-1252
  EXPECT_NE(exported_.find("\r\nN;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:"
                           "M=FCller;J=FCrgen;Maria;Dr.;PhD\r\n"),
            std::string::npos);
}

TEST_F(RoundTripTest, Utf8ExportGivesBackEveryField) {
  settings().Export.ExportInUTF8 = true;
  std::vector<TPhoneRec> stored;
  // Ж takes two bytes in UTF-8 and the second character three, so sequences of both lengths are
  // covered.
  const std::vector<TPhoneRec> back =
      ExportAndImport({EveryField("\xD0\x96"), EveryField("\xE6\x97\xA5")}, &stored);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(Describe(back[0]), Describe(stored[0]));
  EXPECT_EQ(Describe(back[1]), Describe(stored[1]));
}

// Every version, in either export setting, gives back every field of contacts in Latin,
// Cyrillic, CJK and emoji text, their modification time included, in a time zone far from UTC.
TEST_F(RoundTripTest, EveryVersionGivesBackEveryField) {
  testing::ScopedEnv tz("TZ", "Asia/Tokyo");
  std::vector<TPhoneRec> contacts;
  for (const char* script : {"\xC3\xBC", "\xD0\x96", "\xE6\x97\xA5", "\xF0\x9F\x98\x80"})
    contacts.push_back(EveryField(script));
  std::vector<TPhoneRec> stored;
  ExportAndImport(contacts, &stored);
  for (TVCardVersion version : {TVCardVersion::k21, TVCardVersion::k30, TVCardVersion::k40}) {
    for (bool utf8 : {false, true}) {
      settings().Export.ExportVCardVersion = version;
      settings().Export.ExportInUTF8 = utf8;
      const std::vector<TPhoneRec> back = ExportAll();
      const std::string label = std::string(VCardVersionText(version)) + (utf8 ? " UTF-8" : "");
      ASSERT_EQ(back.size(), stored.size()) << label;
      for (size_t i = 0; i < back.size(); ++i)
        EXPECT_EQ(Describe(back[i]), Describe(stored[i])) << label << ", contact " << i;
      EXPECT_EQ(exported_.find('?'), std::string::npos) << label;
    }
  }
}

// A ";" inside a quoted parameter value separates nothing: the kept telephones come back with
// their parameters whole in every version, and the mark of an original never leaves the book
// (a cut quote made the writer take a whole kept entry, mark and all, for a value).
TEST_F(RoundTripTest, QuotedParametersComeBackWhole) {
  const std::string card =
      testing::Lines({"BEGIN:VCARD", "VERSION:4.0", "FN:Simon Perreault", "N:Perreault;Simon;;;",
                      "TEL;VALUE=uri;TYPE=\"work,voice;CHARSET=UTF-8\";PREF=1:tel:+1-418-656-9254",
                      "TEL;VALUE=uri;TYPE=\"home;x-cell\":tel:+1-418-262-6501", "END:VCARD"});
  std::vector<TPhoneRec> records = Import(folder().Write("quoted.vcf", card));
  ASSERT_EQ(records.size(), 1u);
  AddContact("\\Simon", records[0]);
  for (TVCardVersion version : {TVCardVersion::k21, TVCardVersion::k30, TVCardVersion::k40}) {
    for (bool utf8 : {false, true}) {
      settings().Export.ExportVCardVersion = version;
      settings().Export.ExportInUTF8 = utf8;
      const std::vector<TPhoneRec> back = ExportAll();
      const std::string label = std::string(VCardVersionText(version)) + (utf8 ? " UTF-8" : "");
      ASSERT_EQ(back.size(), 1u) << label;
      EXPECT_EQ(exported_.find("X-LINNET-ORIGINAL"), std::string::npos) << label << exported_;
      EXPECT_NE(exported_.find("TYPE=\"home;x-cell\""), std::string::npos) << label << exported_;
      EXPECT_EQ(back[0].Phone, records[0].Phone) << label;
    }
  }
}

// Files written by earlier versions (text in the ANSI code page without CHARSET, and UTF-8 only
// where the code page could not hold a value) still import as they did.
TEST_F(RoundTripTest, ImportsFilesOfEarlierVersions) {
  const std::vector<TPhoneRec> r = Import(testing::SampleFolder() + "linnet_earlier_21.vcf");
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].FirstName + " " + r[0].LastName, "J\xC3\xBCrgen M\xC3\xBCller");
  EXPECT_EQ(r[0].Post,
            "Gesch\xC3\xA4"
            "ftsf\xC3\xBChrer");
  EXPECT_EQ(r[0].Note,
            "Gr\xC3\xBC\xC3\x9F"
            "e\r\nZeile zwei");
  EXPECT_EQ(r[1].FirstName + " " + r[1].LastName, "Zo\xC3\xAB Dubois");
  EXPECT_EQ(r[1].Nickname, "\xD0\x96\xD0\xB5\xD0\xBD\xD1\x8F");
  EXPECT_EQ(r[1].Company, "Caf\xC3\xA9 de Flore");
  EXPECT_NEAR(r[1].DateTimeMod, platform::LocalToUtc(EncodeOleDate(CivilTime{2014, 5, 17, 10, 30})),
              1e-7);
}

// What the 2.1 export writes reads the same whatever the reader assumes of values without a
// CHARSET: each value beyond ASCII declares its own.
TEST_F(RoundTripTest, AnsiExportReadsTheSameUnderEveryImportSetting) {
  std::vector<TPhoneRec> stored;
  ExportAndImport({EveryField("\xC3\xBC"), EveryField("\xD0\x96")}, &stored);
  for (const TUtf8WithoutCharset mode :
       {TUtf8WithoutCharset::kNever, TUtf8WithoutCharset::kWhenCardDeclaresUtf8,
        TUtf8WithoutCharset::kAlways}) {
    settings().Export.ImportWithoutEncodingAsUTF8 = mode;
    const std::vector<TPhoneRec> back = Import(folder().Path("export.vcf"));
    ASSERT_EQ(back.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(Describe(back[i]), Describe(stored[i]))
          << "mode " << static_cast<int>(mode) << ", contact " << i;
  }
}

TEST_F(RoundTripTest, AnsiExportKeepsWhatTheCodePageCannotHold) {
  std::vector<TPhoneRec> stored;
  TPhoneRec mixed = EveryField("\xD0\x96");  // Cyrillic Ж does not fit windows-1252
  mixed.Nickname = "J\xC3\xB6";              // ö does
  const std::vector<TPhoneRec> back = ExportAndImport({mixed}, &stored);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(Describe(back[0]), Describe(stored[0]));
  EXPECT_EQ(exported_.find('?'), std::string::npos);
  EXPECT_NE(exported_.find("NICKNAME;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:J=F6\r\n"),
            std::string::npos);
}

TEST_F(RoundTripTest, CyrillicAnsiCodePageExportGivesBackEveryField) {
  testing::ScopedEnv cyrillic("LINNET_ANSI_CODEPAGE", "1251");
  std::vector<TPhoneRec> stored;
  const std::vector<TPhoneRec> back = ExportAndImport({EveryField("\xD0\x96")}, &stored);
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(Describe(back[0]), Describe(stored[0]));
  // Ж in windows-1251
  EXPECT_NE(exported_.find("N;CHARSET=WINDOWS-1251;ENCODING=QUOTED-PRINTABLE:M=C6ller;J=C6rgen;"),
            std::string::npos);
}

TEST_F(RoundTripTest, BirthdaysKeepTheirDayWestOfUtc) {
  // Midnight UTC on 17 May is still the evening of 16 May here, so a date converted through UTC
  // would lose a day.
  testing::ScopedEnv tz("TZ", "America/Los_Angeles");
  TPhoneRec c;
  c.FirstName = "Anna";
  c.HasBirthDay = true;
  c.BirthDay = EncodeOleDate(CivilTime{1980, 5, 17});
  c.CustomPerson = {Date("X-ANNIVERSARY", 2001, 6, 2)};
  const std::vector<TPhoneRec> back = ExportAndImport({c});
  ASSERT_EQ(back.size(), 1u);
  EXPECT_NE(exported_.find("BDAY:19800517\r\n"), std::string::npos);
  EXPECT_EQ(FormatIsoDate(back[0].BirthDay), "1980-05-17");
  // at() throws when the custom value is missing, which fails the test instead of reading past the
  // end.
  EXPECT_EQ(FormatIsoDate(back[0].CustomPerson.at(0).Date), "2001-06-02");
}

TEST_F(RoundTripTest, LargeExportComesInPiecesThatMakeTheWholeFile) {
  // Twelve contacts with notes of 100 KB: more than a megabyte, so more than one piece.
  for (int i = 0; i < 12; ++i) {
    TPhoneRec c;
    c.FirstName = "Contact";
    c.LastName = std::to_string(i);
    // Each note repeats its own letter, a to l, so swapped or repeated pieces would show in the
    // joined text. Together the notes make 1,228,800 bytes.
    c.Note = std::string(100 * 1024, static_cast<char>('a' + i));
    AddContact("\\Contact " + std::to_string(i), c);
  }
  TVCardFile file(settings(), book());
  std::string whole;
  ASSERT_EQ(file.WriteAllContacts(whole), 12);
  std::vector<std::string> pieces;
  EXPECT_EQ(file.WriteAllContacts([&](std::string_view bytes) {
    // The bytes are copied because a string_view does not own them.
    pieces.emplace_back(bytes);
    return true;
  }),
            12);
  ASSERT_GE(pieces.size(), 2u);
  std::string joined;
  for (const std::string& piece : pieces) {
    // With position 0, rfind can match only at the start, so this is a prefix test.
    EXPECT_EQ(piece.rfind("BEGIN:VCARD\r\n", 0), 0u) << "a piece holds whole cards";
    joined += piece;
  }
  // A failing EXPECT_EQ would print both texts, each over a megabyte.
  EXPECT_TRUE(joined == whole);
  int calls = 0;
  // Returning false refuses the piece; the export then reports -1 instead of a count.
  EXPECT_EQ(file.WriteAllContacts([&](std::string_view) {
    ++calls;
    return false;
  }),
            -1);
  EXPECT_EQ(calls, 1) << "the first refused piece stops the export";
}

}  // namespace
}  // namespace linnet
