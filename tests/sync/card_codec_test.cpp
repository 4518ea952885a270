/*
 * Checks the way of a card from the server into a contact and back into a card for upload.
 * TCardCodec reads with ContactOf and writes with CardOf in the version given to it, which
 * UploadVersion picks from what a collection accepts. CardHash is tested apart from the codec.
 */
#include "sync/card_codec.h"

#include <gtest/gtest.h>

#include "settings/font.h"
#include "store/phone_book.h"
#include "tests/store/store_test_support.h"

namespace linnet::sync {
namespace {

// An empty list, where the server names no version, also means 3.0; "4.0" wins wherever it is
// listed.
TEST(CardCodec, UploadsFourWhereTheCollectionTakesItElseThree) {
  struct Case {
    std::vector<std::string> versions;
    TVCardVersion want;
  } cases[] = {
      {{}, TVCardVersion::k30},
      {{"3.0"}, TVCardVersion::k30},
      {{"3.0", "4.0"}, TVCardVersion::k40},
      {{"4.0"}, TVCardVersion::k40},
      {{"2.1"}, TVCardVersion::k30},  // never 2.1, whatever a server says
  };
  for (const auto& c : cases) EXPECT_EQ(UploadVersion(c.versions), c.want) << c.versions.size();
}

class CardCodecTest : public ::testing::Test {
 protected:
  // The order matters: the settings need the folder's path, and the phone book needs both. Members
  // are destroyed in reverse.
  testing::TempDir dir_;
  TSettings settings_{dir_.File("Linnet.wfx"), TFontDescription{}};
  TPhoneBook book_{dir_.File("Linnet.db"), &settings_, nullptr, 200};
};

TEST_F(CardCodecTest, KeepsEveryPropertyOfADownloadedCardForTheUpload) {
  const std::string card =
      "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:abc-1\r\nN:Smith;Anna;;;\r\nFN:Anna Smith\r\n"
      "TEL;TYPE=CELL:+49 171 1\r\nX-SKYPE;TYPE=WORK:anna.work\r\nX-CUSTOM:plain\r\n"
      "GEO:52.5;13.4\r\nEND:VCARD\r\n";
  // The codec is asked for 2.1 as well, and must then still write 3.0.
  for (const auto version : {TVCardVersion::k30, TVCardVersion::k40, TVCardVersion::k21}) {
    TCardCodec codec(book_, settings_, version);
    const auto contact = codec.ContactOf(card);
    ASSERT_TRUE(contact);
    EXPECT_EQ(contact->UID, "abc-1");
    EXPECT_EQ(codec.NameOf(*contact), "Anna Smith");
    EXPECT_TRUE(contact->XWork.empty());  // no custom field asked for during a sync
    const std::string up = codec.CardOf(*contact);
    EXPECT_EQ(up.find("VERSION:2.1"), std::string::npos) << up;
    EXPECT_NE(up.find(version == TVCardVersion::k40 ? "VERSION:4.0" : "VERSION:3.0"),
              std::string::npos)
        << up;
    for (const char* kept : {"X-SKYPE", "anna.work", "X-CUSTOM", "plain", "GEO", "UID:abc-1"})
      EXPECT_NE(up.find(kept), std::string::npos) << kept << "\n" << up;
  }
  // Text that holds no card gives no contact at all, not an empty one.
  EXPECT_EQ(TCardCodec(book_, settings_, TVCardVersion::k30).ContactOf("no card"), std::nullopt);
}

TEST(CardCodec, HashesTellCardsApart) {
  EXPECT_EQ(CardHash("BEGIN:VCARD"), CardHash("BEGIN:VCARD"));
  EXPECT_NE(CardHash("BEGIN:VCARD\r\nFN:A"), CardHash("BEGIN:VCARD\r\nFN:B"));
  EXPECT_EQ(CardHash("").size(), 16u);
}

}  // namespace
}  // namespace linnet::sync
