#include "vcard/undeclared_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.h"
#include "test_support.h"
#include "vcard/import_mapping.h"

namespace linnet {
namespace {

using testing::ReadSample;
using testing::ReadText;

std::vector<TPhoneRec> MapAll(TVCardDocument& doc) {
  const TValueDecoder decoder(platform::AnsiCodePage(), doc.UnicodeText);
  return MapVCardRecords(doc, decoder, {"x", true});
}

// A phone that declared windows-1251 on the N line only: its other values, and those of the
// next card that declares nothing, are read in the code page declared.
TEST(UndeclaredText, IsReadInTheCodePageDeclaredElsewhereInTheCardOrFile) {
  TVCardDocument doc = ReadText(ReadSample("charset_on_n_only_1251.vcf"));
  const std::vector<TPhoneRec> r = MapAll(doc);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].LastName + " " + r[0].FirstName, "Петров Пётр");
  EXPECT_EQ(r[0].Company + "/" + r[0].Department, "ООО Ромашка/Бухгалтерия");
  EXPECT_EQ(r[0].Post, "Главный бухгалтер");
  EXPECT_EQ(r[0].Note, "Позвонить после обеда");
  EXPECT_EQ(r[1].LastName + " " + r[1].FirstName, "Сидорова Анна");
  EXPECT_EQ(doc.Records[0].CodePage, 1251u);
  EXPECT_EQ(doc.CodePage, 1251u);
  EXPECT_EQ(doc.CodePageChoice, TCodePageChoice::kDeclared);
}

TEST(UndeclaredText, IsReadInTheCodePageItsTextSuggests) {
  TVCardDocument koi8 = ReadText(ReadSample("undeclared_koi8r.vcf"));
  const TPhoneRec k = MapAll(koi8).at(0);
  EXPECT_EQ(k.LastName + " " + k.FirstName + " " + k.MiddleName, "Кузнецов Алексей Иванович");
  EXPECT_EQ(k.City, "|Новосибирск|");
  EXPECT_EQ(koi8.CodePage, 20866u);
  EXPECT_EQ(koi8.CodePageChoice, TCodePageChoice::kGuessed);

  TVCardDocument greek = ReadText(ReadSample("undeclared_1253.vcf"));
  const TPhoneRec g = MapAll(greek).at(0);
  EXPECT_EQ(g.LastName + " " + g.FirstName, "Παπαδόπουλος Γιώργος");
  EXPECT_EQ(g.Company, "Εταιρεία Α.Ε.");
  EXPECT_EQ(greek.CodePage, 1253u);

  // Western text stays in the ANSI code page, which is named as the guess.
  TVCardDocument western = ReadText(ReadSample("raw_8bit_1252.vcf"));
  EXPECT_EQ(MapAll(western).at(0).LastName, "Müller");
  EXPECT_EQ(western.CodePage, 1252u);
  EXPECT_EQ(western.CodePageChoice, TCodePageChoice::kGuessed);
}

TEST(UndeclaredText, LeavesCardsWithoutSuchTextAlone) {
  // UTF-8 that a 3.0 card carries without saying so, declared values, Base64 and ASCII.
  TVCardDocument doc = ReadText(
      "BEGIN:VCARD\r\nVERSION:3.0\r\nN:M\xC3\xBCller;Anna\r\nEND:VCARD\r\n"
      "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=WINDOWS-1251:\xCF\xE5\xF2\xF0\xEE\xE2\r\n"
      "PHOTO;ENCODING=BASE64;TYPE=JPEG:/9j/4AAQ\r\nEND:VCARD\r\n");
  EXPECT_EQ(doc.CodePageChoice, TCodePageChoice::kNone);
  EXPECT_EQ(doc.CodePage, 0u);
  EXPECT_EQ(doc.Records[0].CodePage, 0u);
  EXPECT_EQ(testing::Value(doc, 1, "N"), "Петров");
}

}  // namespace
}  // namespace linnet
