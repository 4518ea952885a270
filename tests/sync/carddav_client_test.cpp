/*
 * Runs the CardDAV client against real servers on loopback, each test once per server kind. SetUp
 * starts a server, makes an empty address book on it and points the client there, so no test sees
 * another's cards. The tests then pass the results of one call to the next: hrefs from NewHref go
 * to Put and Get, ETags from a listing guard later writes, and a sync token marks the point from
 * which ListChanges reports.
 */
#include "sync/carddav_client.h"

#include <gtest/gtest.h>

#include "tests/sync/carddav_server.h"

namespace linnet::sync {
namespace {

using test::TServerKind;

// The whole name goes into FN and into the family name of N. The tests recognise a fetched card by
// its FN or UID.
std::string Card(const std::string& uid, const std::string& name) {
  return "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + uid + "\r\nFN:" + name + "\r\nN:" + name +
         ";;;;\r\nTEL;TYPE=CELL:+49 30 1234567\r\nEND:VCARD\r\n";
}

class CardDavClient : public ::testing::TestWithParam<TServerKind> {
 protected:
  // A failed ASSERT here keeps the test's body from running, so the bodies can use client_ without
  // checking it.
  void SetUp() override {
    server_ = std::make_unique<test::TCardDavServer>(GetParam());
    ASSERT_TRUE(server_->Running()) << server_->Error();
    url_ = server_->MakeAddressBook("client-test", "Client Test");
    ASSERT_FALSE(url_.empty());
    session_ = std::make_unique<platform::THttpSession>(server_->Account());
    client_ = std::make_unique<TCardDavClient>(*session_, url_);
  }
  std::unique_ptr<test::TCardDavServer> server_;
  std::string url_;
  // The client is made from *session_, so the session is declared first and outlives it.
  std::unique_ptr<platform::THttpSession> session_;
  std::unique_ptr<TCardDavClient> client_;
};

// The later tests rely on both reports offered here, sync-collection for ListChanges and multiget
// for Multiget. Even an empty address book must already have a sync token.
TEST_P(CardDavClient, DescribesAFreshAddressBook) {
  const auto info = client_->Describe();
  ASSERT_TRUE(info.outcome.ok()) << info.outcome.error;
  EXPECT_TRUE(info.is_address_book);
  EXPECT_EQ(info.display_name, "Client Test");
  EXPECT_TRUE(info.offers_sync_collection);
  EXPECT_TRUE(info.offers_multiget);
  EXPECT_FALSE(info.sync_token.empty());
}

TEST_P(CardDavClient, MakesListsAndFetchesCards) {
  // NewHref only works out a place; nothing is stored there until Put.
  const std::string href = client_->NewHref("anna-1");
  EXPECT_TRUE(href.ends_with("/client-test/anna-1.vcf")) << href;
  const auto made = client_->Put(href, Card("anna-1", "Anna Smith"), std::nullopt);
  ASSERT_TRUE(made.outcome.ok()) << made.outcome.error;
  EXPECT_EQ(made.outcome.status, 201);
  // If-None-Match: * never replaces a card that is there.
  const auto again = client_->Put(href, Card("anna-1", "Other"), std::nullopt);
  EXPECT_TRUE(again.precondition_failed);
  EXPECT_EQ(again.outcome.status, 412);

  const auto listed = client_->ListByPropfind();
  ASSERT_TRUE(listed.outcome.ok()) << listed.outcome.error;
  ASSERT_EQ(listed.cards.size(), 1u);
  // The same place can be written in several ways, for instance percent-encoded or not, so hrefs
  // are compared with SameHref and not as strings.
  EXPECT_TRUE(SameHref(listed.cards[0].href, href));
  EXPECT_FALSE(listed.cards[0].etag.empty());
  // An empty token asks for the full listing, which must agree with PROPFIND on the card and its
  // ETag.
  const auto changes = client_->ListChanges("");
  ASSERT_TRUE(changes.outcome.ok()) << changes.outcome.error;
  ASSERT_EQ(changes.cards.size(), 1u);
  EXPECT_EQ(changes.cards[0].etag, listed.cards[0].etag);
  EXPECT_FALSE(changes.sync_token.empty());

  // One of the two hrefs does not exist. The request as a whole still succeeds, and the absent
  // card is reported in missing.
  const auto batch = client_->Multiget({href, client_->NewHref("nobody")});
  ASSERT_TRUE(batch.outcome.ok()) << batch.outcome.error;
  ASSERT_EQ(batch.cards.size(), 1u);
  EXPECT_NE(batch.cards[0].data.find("FN:Anna Smith"), std::string::npos);
  EXPECT_EQ(batch.cards[0].etag, listed.cards[0].etag);
  ASSERT_EQ(batch.missing.size(), 1u);
  EXPECT_TRUE(SameHref(batch.missing[0], client_->NewHref("nobody")));

  const auto got = client_->Get(href);
  ASSERT_TRUE(got.outcome.ok()) << got.outcome.error;
  ASSERT_EQ(got.cards.size(), 1u);
  EXPECT_NE(got.cards[0].data.find("UID:anna-1"), std::string::npos);
  // Get treats an absent card the same way: the outcome is ok, so a caller has to look at missing
  // too.
  const auto none = client_->Get(client_->NewHref("nobody"));
  EXPECT_TRUE(none.outcome.ok());
  EXPECT_EQ(none.missing.size(), 1u);
}

TEST_P(CardDavClient, WritesOnlyOverTheETagItWasGiven) {
  const std::string href = client_->NewHref("bob");
  ASSERT_TRUE(client_->Put(href, Card("bob", "Bob"), std::nullopt).outcome.ok());
  const std::string first = client_->ListByPropfind().cards.at(0).etag;
  // Taken before the change and the deletion, so that the listing at the end covers both.
  const std::string token = client_->ListChanges("").sync_token;

  const auto changed = client_->Put(href, Card("bob", "Bob Jones"), first);
  ASSERT_TRUE(changed.outcome.ok()) << changed.outcome.error;
  const std::string second = client_->ListByPropfind().cards.at(0).etag;
  EXPECT_NE(second, first);
  // Another client's change came in between: the old ETag no longer matches.
  const auto stale = client_->Put(href, Card("bob", "Lost"), first);
  EXPECT_TRUE(stale.precondition_failed);
  // The old ETag must stop a deletion as well as a write. Finding "Bob Jones" afterwards shows
  // that neither got through.
  EXPECT_TRUE(client_->Delete(href, first).precondition_failed);
  EXPECT_NE(client_->Get(href).cards.at(0).data.find("Bob Jones"), std::string::npos);

  const auto removed = client_->Delete(href, second);
  ASSERT_TRUE(removed.outcome.ok()) << removed.outcome.error;
  // The card was changed and then deleted since the token. Only the final state is listed: one
  // removal and no changed card.
  const auto changes = client_->ListChanges(token);
  ASSERT_TRUE(changes.outcome.ok()) << changes.outcome.error;
  EXPECT_TRUE(changes.cards.empty());
  ASSERT_EQ(changes.removed.size(), 1u);
  EXPECT_TRUE(SameHref(changes.removed[0], href));
  EXPECT_NE(changes.sync_token, token);
}

TEST_P(CardDavClient, ListsOnlyWhatChangedSinceAToken) {
  ASSERT_TRUE(client_->Put(client_->NewHref("a"), Card("a", "A"), std::nullopt).outcome.ok());
  const std::string token = client_->ListChanges("").sync_token;
  ASSERT_TRUE(client_->Put(client_->NewHref("b"), Card("b", "B"), std::nullopt).outcome.ok());
  // Card "a" was there before the token and must not appear; "b" came after it. Asking again with
  // the token just received then gives nothing.
  const auto changes = client_->ListChanges(token);
  ASSERT_TRUE(changes.outcome.ok()) << changes.outcome.error;
  ASSERT_EQ(changes.cards.size(), 1u);
  EXPECT_TRUE(SameHref(changes.cards[0].href, client_->NewHref("b")));
  const auto nothing = client_->ListChanges(changes.sync_token);
  EXPECT_TRUE(nothing.cards.empty());
  EXPECT_TRUE(nothing.removed.empty());
}

TEST_P(CardDavClient, TellsARefusedSyncToken) {
  // A refused token is told apart from other failures by a flag of its own. A full listing with an
  // empty token still works afterwards.
  const auto listing = client_->ListChanges(url_ + "not-a-token-of-this-server");
  EXPECT_FALSE(listing.outcome.ok());
  EXPECT_TRUE(listing.token_refused) << listing.outcome.status;
  EXPECT_FALSE(client_->ListChanges("").token_refused);
}

TEST_P(CardDavClient, KeepsHrefsOfAwkwardUidsApart) {
  // A UID made of harmless characters is used as the file name unchanged, "@" included.
  const std::string plain = "4f1c-a@example.com";
  EXPECT_TRUE(client_->NewHref(plain).ends_with("/client-test/4f1c-a@example.com.vcf"));
  // The first two differ only after the "?", where a URL's query would begin, so used as they are
  // both would lead to one place. The third tests a very long UID.
  const std::string awkward[] = {"urn:uuid:\xC3\xA4 b/c?d", "urn:uuid:\xC3\xA4 b/c?e",
                                 std::string(200, 'x')};
  std::vector<std::string> hrefs;
  for (const auto& uid : awkward) {
    const std::string href = client_->NewHref(uid);
    EXPECT_EQ(href, client_->NewHref(uid));  // the same place every time
    // Without these characters a server has no reason to return the href in another spelling.
    EXPECT_EQ(href.find_first_of(" ?%:"), std::string::npos) << href;
    ASSERT_TRUE(client_->Put(href, Card(uid, "X"), std::nullopt).outcome.ok()) << href;
    hrefs.push_back(href);
  }
  const auto listed = client_->ListByPropfind();
  ASSERT_EQ(listed.cards.size(), 3u);  // no two UIDs share a place
  // Fetches by the href the server listed, not the one the client made, so the server's own
  // spelling has to work too.
  for (const auto& card : listed.cards) EXPECT_EQ(client_->Multiget({card.href}).cards.size(), 1u);
}

// The last argument ends each test's name with the server, as in
// "Servers/CardDavClient.TellsARefusedSyncToken/radicale".
INSTANTIATE_TEST_SUITE_P(Servers, CardDavClient,
                         ::testing::Values(TServerKind::kRadicale, TServerKind::kXandikos),
                         [](const auto& server) { return test::NameOf(server.param); });

}  // namespace
}  // namespace linnet::sync
