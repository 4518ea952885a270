/*
 * Reads generated cards back through the importer and compares them with the records made from the
 * same options, which ties the two outputs of the generator together.
 */
#include "sample_cards.h"

#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "test_support.h"
#include "vcard/import_mapping.h"

namespace linnet {
namespace {

TEST(SampleCards, GeneratesAFileThatReadsBackCardForCard) {
  const testing::TSampleCardsOptions options{.Contacts = 40, .PhotoEvery = 10};
  const std::string text = testing::MakeSampleCards(options);
  EXPECT_EQ(text, testing::MakeSampleCards(options));  // deterministic
  TVCardDocument doc = testing::ReadText(text);
  ASSERT_EQ(doc.Records.size(), 40u);
  EXPECT_EQ(doc.Skipped, 0);
  // The generated texts outside ASCII name UTF-8 as their character set, so they do not depend on
  // the code page given here.
  const TValueDecoder decoder(platform::AnsiCodePage(), false);
  const std::vector<TPhoneRec> read = MapVCardRecords(doc, decoder, {});
  const std::vector<TPhoneRec> made = testing::MakeSampleContacts(options);
  for (size_t i = 0; i < read.size(); ++i) {
    // Records are matched by index, since both sides follow the order of generation.
    EXPECT_EQ(read[i].LastName, made[i].LastName) << i;
    EXPECT_EQ(read[i].Note, made[i].Note) << i;
    EXPECT_EQ(read[i].Phone, made[i].Phone) << i;
    EXPECT_EQ(read[i].PhoneMobile, made[i].PhoneMobile) << i;
    EXPECT_EQ(read[i].Address, made[i].Address) << i;
    EXPECT_EQ(read[i].Photo, made[i].Photo) << i;
  }
}

}  // namespace
}  // namespace linnet
