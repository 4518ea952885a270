/*
 * Starts CardDAV servers for the tests and checks what Discover() finds on them and how it words
 * its failures. The parameterized cases run once for each server kind, with one address book made
 * beforehand, and try good and bad start addresses. The failure cases set up their own servers and
 * sessions, because each needs a wrong login, a server of another sort, an unreachable address or
 * an account without books.
 */
#include "sync/discovery.h"

#include <gtest/gtest.h>

#include "tests/sync/carddav_server.h"

namespace linnet::sync {
namespace {

using test::TServerKind;

class Discovery : public ::testing::TestWithParam<TServerKind> {
 protected:
  void SetUp() override {
    server_ = std::make_unique<test::TCardDavServer>(GetParam());
    ASSERT_TRUE(server_->Running()) << server_->Error();
    // The ampersand has to be escaped in XML, so comparing this name later also checks that it
    // comes back decoded.
    book_ = server_->MakeAddressBook("family", "Family & Friends");
    ASSERT_FALSE(book_.empty());
  }
  std::unique_ptr<test::TCardDavServer> server_;
  std::string book_;
};

// Address and name must match in the same entry. Further books in the list do no harm, so callers
// that care about the count check it themselves.
bool Finds(const TDiscovery& found, const std::string& url, const std::string& name) {
  for (const auto& book : found.books)
    if (book.url == url && book.display_name == name) return true;
  return false;
}

TEST_P(Discovery, FindsTheAddressBooksFromTheServerAddress) {
  platform::THttpSession session(server_->Account());
  // The second start is a path nobody created, so discovery has to get from there to the account's
  // books by itself.
  for (const std::string& start : {server_->Root(), server_->Root() + "no/such/place/"}) {
    const auto found = Discover(session, start);
    ASSERT_TRUE(found.ok()) << start << ": " << found.error;
    EXPECT_TRUE(Finds(found, book_, "Family & Friends")) << start;
    EXPECT_FALSE(found.principal_url.empty());
    EXPECT_FALSE(found.home_urls.empty());
    for (const auto& book : found.books) EXPECT_FALSE(book.display_name.empty()) << book.url;
  }
}

TEST_P(Discovery, TakesAnAddressBookGivenDirectly) {
  platform::THttpSession session(server_->Account());
  const auto found = Discover(session, book_);
  ASSERT_TRUE(found.ok()) << found.error;
  ASSERT_EQ(found.books.size(), 1u);
  EXPECT_EQ(found.books[0].url, book_);
  EXPECT_EQ(found.books[0].display_name, "Family & Friends");
  // One request is enough, since the answer about the given address already shows an address book;
  // no principal or home is looked up.
  EXPECT_EQ(found.requests, 1);
}

INSTANTIATE_TEST_SUITE_P(Servers, Discovery,
                         ::testing::Values(TServerKind::kRadicale, TServerKind::kXandikos),
                         [](const auto& server) { return test::NameOf(server.param); });

TEST(DiscoveryFailure, SaysWhyInPlainWords) {
  test::TCardDavServer radicale(TServerKind::kRadicale);
  ASSERT_TRUE(radicale.Running()) << radicale.Error();
  platform::THttpOptions wrong = radicale.Account();
  wrong.password = "not-her-password";
  platform::THttpSession session(wrong);
  const auto refused = Discover(session, radicale.Root());
  EXPECT_EQ(refused.error, "the server refused the user name or password");
  EXPECT_EQ(refused.status, 401);
  // The error text may be shown to the user, so the password that was tried must not turn up in
  // it.
  EXPECT_EQ(refused.error.find("not-her-password"), std::string::npos);

  // This server is up and answers HTTP but is no CardDAV server, which must read differently from
  // a refused login.
  test::TLoopbackServer plain(
      {"python3", std::string(LINNET_TEST_SOURCE_DIR) + "/../platform/http_test_server.py"});
  ASSERT_TRUE(plain.Running()) << plain.Error();
  platform::THttpSession anonymous({});
  const auto not_dav = Discover(anonymous, plain.Url("/"));
  EXPECT_NE(not_dav.error.find("is not a CardDAV server"), std::string::npos) << not_dav.error;

  platform::THttpOptions quick;
  // A short limit keeps the unreachable address below from holding up the test run.
  quick.connect_timeout_seconds = 2;
  platform::THttpSession nobody(quick);
  EXPECT_FALSE(Discover(nobody, "http://127.0.0.1:1/").ok());
  const auto plain_http = Discover(nobody, "http://dav.example.com/");
  EXPECT_NE(plain_http.error.find("use https"), std::string::npos) << plain_http.error;
  // The address is turned down before anything is sent, so the test needs no network for it.
  EXPECT_EQ(plain_http.requests, 0);
}

// The login is right but no address book was made. Discovery gets its answers and still reports an
// error, so callers need not treat an empty list as a success.
TEST(DiscoveryFailure, TellsAnAccountWithoutAddressBooks) {
  test::TCardDavServer radicale(TServerKind::kRadicale);
  ASSERT_TRUE(radicale.Running()) << radicale.Error();
  platform::THttpSession session(radicale.Account());
  const auto found = Discover(session, radicale.Root());
  EXPECT_EQ(found.error, "the account has no address book on the server");
  EXPECT_TRUE(found.books.empty());
}

}  // namespace
}  // namespace linnet::sync
