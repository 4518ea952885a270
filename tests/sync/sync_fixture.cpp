/*
 * Sets up what the sync tests share: a started server with one collection, a phone book with the
 * folder \Family, and two HTTP sessions. Sync() uses the first session; the helpers for server
 * cards use a separate client on the second, so they act like another device. Some helpers record
 * test failures themselves, so callers need not check each step.
 */
#include "tests/sync/sync_fixture.h"

#include <algorithm>

#include "settings/font.h"

namespace linnet::sync {

// PersonCard("anna-1", "Anna", "Smith") gives "N:Smith;Anna;;;" and "FN:Anna Smith". END:VCARD
// follows extra directly, so each line in extra must bring its own CRLF.
std::string PersonCard(const std::string& uid, const std::string& first, const std::string& last,
                       const std::string& extra) {
  return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nN:" + last + ";" + first +
         ";;;\r\nFN:" + first + " " + last + "\r\n" + extra + "END:VCARD\r\n";
}

void SyncFixture::SetUp() {
  server_ = std::make_unique<test::TCardDavServer>(GetParam());
  ASSERT_TRUE(server_->Running()) << server_->Error();
  url_ = server_->MakeAddressBook("family", "Family");
  ASSERT_FALSE(url_.empty());
  // The settings come before the phone book, which is given a plain pointer to them.
  settings_ = std::make_unique<TSettings>(dir_.File("Linnet.wfx"), TFontDescription{});
  book_ = std::make_unique<TPhoneBook>(dir_.File("Linnet.db"), settings_.get(), nullptr, 200);
  TItemProperties folder;
  folder.Name = "\\Family";
  folder.Type = kAttrDirectory;
  ASSERT_EQ(book_->AddItem(folder, nullptr).Result, StoreResult::kOk);
  session_ = std::make_unique<platform::THttpSession>(server_->Account());
  other_session_ = std::make_unique<platform::THttpSession>(server_->Account());
  other_ = std::make_unique<TCardDavClient>(*other_session_, url_);
}

TSyncReport SyncFixture::Sync(TSyncOptions options, TSyncProgress progress) {
  // With a new engine for each call nothing is remembered in memory, as when the program was
  // restarted between two syncs.
  TSyncEngine engine(*book_, *settings_, *session_);
  return engine.Sync("\\Family", url_, options, progress);
}

std::string SyncFixture::ServerPut(const std::string& uid, const std::string& card) {
  const std::string href = other_->NewHref(uid);
  // Stays empty for a new card. For one already on the server the current ETag is sent along, so
  // the same helper creates and replaces.
  std::optional<std::string> etag;
  for (const auto& ref : other_->ListByPropfind().cards) {
    if (SameHref(ref.href, href)) etag = ref.etag;
  }
  const auto result = other_->Put(href, card, etag);
  EXPECT_TRUE(result.outcome.ok()) << result.outcome.error;
  return href;
}

void SyncFixture::ServerDelete(const std::string& uid) {
  // Cards that the engine uploaded may have any address, so the UID is looked up in the text of
  // each card. If none has it, nothing is deleted and no failure is recorded.
  for (const auto& ref : other_->ListByPropfind().cards) {
    const auto fetched = other_->Multiget({ref.href});
    // Cards read out of XML end their lines in LF alone.
    if (fetched.cards.size() == 1 &&
        fetched.cards[0].data.find("UID:" + uid + "\n") != std::string::npos) {
      EXPECT_TRUE(other_->Delete(ref.href, ref.etag).outcome.ok());
    }
  }
}

std::map<std::string, std::string> SyncFixture::ServerCards() {
  std::map<std::string, std::string> cards;
  std::vector<std::string> hrefs;
  for (const auto& ref : other_->ListByPropfind().cards) hrefs.push_back(ref.href);
  // With no addresses there is nothing to ask for, and an empty collection is an ordinary result.
  if (hrefs.empty()) return cards;
  for (const auto& card : other_->Multiget(hrefs).cards) {
    const size_t at = card.data.find("UID:");
    const size_t end = card.data.find_first_of("\r\n", at);
    // Skips the four characters of "UID:" and stops at the line end, so "UID:anna-1" gives
    // "anna-1". A card without UID goes under the empty key, and a second one fails the check
    // below.
    const std::string uid = at == std::string::npos ? "" : card.data.substr(at + 4, end - at - 4);
    EXPECT_FALSE(cards.contains(uid)) << "two cards of " << uid;
    cards[uid] = card.data;
  }
  return cards;
}

std::vector<std::string> SyncFixture::FolderNames() {
  std::vector<std::string> names;
  const auto items = book_->ListChildItems("\\Family");
  for (const auto& item : *items) names.push_back(item.Name);
  // Sorted, so that tests can compare with a fixed list whatever order the phone book returns.
  std::sort(names.begin(), names.end());
  return names;
}

int SyncFixture::AddContact(const std::string& first, const std::string& last,
                            const std::string& email) {
  TPhoneRec contact;
  contact.FirstName = first;
  contact.LastName = last;
  // The three separators follow only a real address; without one the field stays empty.
  contact.Email = email.empty() ? "" : email + "|||";
  TItemProperties item;
  item.Name = Path(first + " " + last);
  item.Type = kAttrNormal;
  item.DateTime = item.DateTimeMod = 46000;
  return book_->AddItem(item, &contact).ID;
}

TPhoneRec SyncFixture::Contact(const std::string& name) {
  TPhoneRec contact;
  // EXPECT and not ASSERT, because the method returns a value. If the contact is missing, the test
  // fails but runs on with the record as it stands.
  EXPECT_TRUE(book_->ReadContact(Path(name), contact)) << name;
  return contact;
}

}  // namespace linnet::sync
