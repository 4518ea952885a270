// Files shaped as other programs write them, one for each kind of input that once cost a contact
// or a field: each test reads its file as the copy-in does and checks what the contacts get.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/code_page.h"
#include "test_support.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"

namespace linnet {
namespace {

using testing::ReadSample;

struct Mapped {
  TVCardDocument doc;
  std::vector<TPhoneRec> records;
};

Mapped MapSample(std::string_view name) {
  Mapped m{testing::ReadText(ReadSample(name)), {}};
  const TValueDecoder decoder(platform::AnsiCodePage(), m.doc.UnicodeText);
  m.records = MapVCardRecords(m.doc, decoder, {"From the file name", true});
  return m;
}

std::string Name(const TPhoneRec& c) { return c.FirstName + " " + c.LastName; }

// A photo whose Base64 took a stray "=" and a character outside the alphabet on its way costs
// neither the card nor the photo.
TEST(RealWorldFiles, PhotoWithDamagedBase64) {
  const Mapped m = MapSample("photo_damaged_base64_21.vcf");
  ASSERT_EQ(m.records.size(), 1u);
  const TPhoneRec& c = m.records[0];
  EXPECT_EQ(Name(c), "Mikko Virtanen");
  EXPECT_EQ(c.Phone, "+358 9 555 0102||");
  EXPECT_EQ(c.PhoneMobile, "||+358 40 555 0101");
  EXPECT_EQ(c.Email, "||mikko.virtanen@example.fi|");
  EXPECT_EQ(c.Photo, "BASE64|JPEG|" + ReadSample("photo_large.jpg.b64"));
}

// A soft line break before an empty line ends the value: the END that follows, or the next
// property, stays what it is.
TEST(RealWorldFiles, QuotedPrintableSoftBreakAtAnEmptyLine) {
  const Mapped m = MapSample("qp_soft_break_at_empty_line_21.vcf");
  ASSERT_EQ(m.records.size(), 2u);
  EXPECT_EQ(Name(m.records[0]), "Jürgen Müller");
  EXPECT_EQ(m.records[0].Note, "Rückruf bitte");
  EXPECT_EQ(m.records[0].PhoneMobile, "||+49 170 555 0100");
  const TPhoneRec& g = m.records[1];
  EXPECT_EQ(Name(g), "Gisela Weiß");
  EXPECT_EQ(g.Company + "/" + g.Department, "Müller & Söhne GmbH/");
  EXPECT_EQ(g.Post, "Geschäftsführerin");
  EXPECT_EQ(g.Email, "|gisela@example.de||");
}

// Folding at 75 octets that falls inside the parameters of a telephone: the number keeps its
// types and the e-mail after it is there too.
TEST(RealWorldFiles, FoldingInsideParameters) {
  const Mapped m = MapSample("folded_parameters_30.vcf");
  ASSERT_EQ(m.records.size(), 1u);
  const TPhoneRec& c = m.records[0];
  EXPECT_EQ(c.Phone, "+234 1 555 0100|||+234 1 555 0100");
  EXPECT_EQ(c.Email, "chinwe.okafor@example.ng|||");
  EXPECT_EQ(c.Note, "Met at the trade fair");
  // MSG and the labels are no field's: the export writes the lines as they came.
  EXPECT_EQ(c.UnusedFields.count("TEL"), 1u);
  EXPECT_EQ(c.UnusedFields.count("EMAIL"), 1u);
}

// A group card with its members' cards inside: the group and each member are contacts.
TEST(RealWorldFiles, CardsInsideACard) {
  const Mapped m = MapSample("nested_cards_21.vcf");
  ASSERT_EQ(m.records.size(), 3u);
  EXPECT_EQ(Name(m.records[0]), "Lindqvist Family");
  EXPECT_EQ(m.records[0].Phone, "|+46 8 555 0100|");
  EXPECT_EQ(m.records[0].Email, "||family@lindqvist.example|");
  EXPECT_EQ(m.records[0].City, "|Uppsala|");
  EXPECT_EQ(Name(m.records[1]), "Astrid Lindqvist");
  EXPECT_EQ(m.records[1].PhoneMobile, "||+46 70 555 0101");
  EXPECT_EQ(Name(m.records[2]), "Nils Lindqvist");
  EXPECT_EQ(m.doc.Recovered, 1);
}

// The VERSION line comes last: the lines before it are joined by the rules of 3.0 all the same.
TEST(RealWorldFiles, VersionLineLast) {
  const Mapped m = MapSample("version_line_last_30.vcf");
  ASSERT_EQ(m.records.size(), 1u);
  const TPhoneRec& c = m.records[0];
  EXPECT_EQ(c.LastName, "Hagenbach-Bischoff");
  EXPECT_EQ(c.Note, "Treffen in Zürich, danach Essen im Restaurant zum Grünen Baum am Limmatquai");
  EXPECT_EQ(c.PhoneMobile, "||+41 79 555 01 00");
}

// Of several birthdays the first that reads as a date is the birthday; the others are kept.
TEST(RealWorldFiles, SeveralBirthdays) {
  const Mapped m = MapSample("several_birthdays_40.vcf");
  ASSERT_EQ(m.records.size(), 2u);
  for (const TPhoneRec& c : m.records) ASSERT_TRUE(c.HasBirthDay) << Name(c);
  EXPECT_EQ(FormatIsoDate(m.records[0].BirthDay), "2016-08-01");
  EXPECT_EQ(FormatIsoDate(m.records[1].BirthDay), "1975-03-15");
  const std::multimap<std::string, std::string> first = {
      {"BDAY", "X-LINNET-ORIGINAL;ALTID=1:20160801"},
      {"BDAY", "ALTID=1;CALSCALE=gregorian:2016-08-01"}};
  EXPECT_EQ(m.records[0].UnusedFields, first);
  const std::multimap<std::string, std::string> second = {{"BDAY", ":--0315"}};
  EXPECT_EQ(m.records[1].UnusedFields, second);
}

// 2.1 escapes: "\;" inside a name part or a unit of an organisation, "\\" before a separator.
TEST(RealWorldFiles, EscapesOfVersion21) {
  const Mapped m = MapSample("escapes_21.vcf");
  ASSERT_EQ(m.records.size(), 2u);
  const TPhoneRec& c = m.records[0];
  EXPECT_EQ(c.LastName + "|" + c.FirstName + "|" + c.Prefix, "Doe;Smith|Jane|Dr.");
  EXPECT_EQ(c.Company + "|" + c.Department + "|" + c.Office, "Research\\|Lab; North|Unit 7");
  EXPECT_EQ(m.records[1].Company, "Tools & Dies\\");  // a backslash at the end is one
}

// A photo's type comes from its bytes; one given by its address is kept to be written back.
TEST(RealWorldFiles, PhotosByTheirBytes) {
  const Mapped m = MapSample("photos_by_their_bytes_21.vcf");
  ASSERT_EQ(m.records.size(), 4u);
  const auto type = [](const TPhoneRec& c) { return Split(c.Photo, "|").at(1); };
  EXPECT_EQ(type(m.records[0]), "JPEG");  // no TYPE
  EXPECT_EQ(type(m.records[1]), "PNG");   // labelled JPEG
  EXPECT_EQ(type(m.records[2]), "GIF");
  EXPECT_EQ(m.records[3].Photo, "");
  const std::multimap<std::string, std::string> address = {
      {"PHOTO", "VALUE=uri:https://photos.example.com/ewa.jpg"}};
  EXPECT_EQ(m.records[3].UnusedFields, address);
}

// A mail's header before the first card and a last card without END: both cards arrive, the
// second counted as recovered.
TEST(RealWorldFiles, MailTextWithALastCardWithoutEnd) {
  const Mapped m = MapSample("mail_text_without_end_21.vcf");
  ASSERT_EQ(m.records.size(), 2u);
  EXPECT_EQ(Name(m.records[0]), "Pedro Alves");
  EXPECT_EQ(Name(m.records[1]), "Inês Gonçalves");
  EXPECT_EQ(m.records[1].Email, "||ines@example.pt|");
  EXPECT_EQ(m.doc.IgnoredLines, 3u);
  EXPECT_EQ(m.doc.Recovered, 1);
  ASSERT_EQ(m.doc.Notes.size(), 1u);
  EXPECT_EQ(m.doc.Notes[0].Repair, TCardRepair::kNoEnd);
  EXPECT_EQ(m.doc.Notes[0].Line, 10u);
}

}  // namespace
}  // namespace linnet
