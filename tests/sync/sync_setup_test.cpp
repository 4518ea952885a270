/*
 * Drives the sync setup from account to bound folder against a live test server: accounts are
 * added, edited and removed, their address books found and bound to phone book folders, and a
 * first sync previewed. What the setup does shows in three places that the tests check separately:
 * the ini file, the credential store and the setup's own Config(). Where a result must outlive the
 * object, a second TSyncSetup is built on the same book and settings. The fixture builds server,
 * credentials file, settings, book and setup in that order, since each later step uses the earlier
 * ones.
 */
#include "sync/sync_setup.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/credentials.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "tests/settings/test_files.h"
#include "tests/store/store_test_support.h"
#include "tests/sync/carddav_server.h"
#include "tests/sync/sync_fixture.h"

namespace linnet::sync {
namespace {

using test::TServerKind;

class SyncSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so a server that did not start is reported
    // with its own error instead of as failed discoveries.
    ASSERT_TRUE(server_.Running()) << server_.Error();
    credentials_ = dir_.File("credentials");
    // The file is created empty and limited to its owner before the first password can be written
    // to it.
    std::ofstream(credentials_).close();
    chmod(credentials_.c_str(), 0600);
    // Set before the setup is built, so that passwords land in this test's file; the variable is
    // put back when env_ is destroyed.
    env_ = std::make_unique<testing::ScopedEnv>("LINNET_CREDENTIALS_FILE", credentials_);
    settings_ = std::make_unique<TSettings>(dir_.File("Linnet.wfx"), TFontDescription{});
    book_ = std::make_unique<TPhoneBook>(dir_.File("Linnet.db"), settings_.get(), nullptr, 200);
    setup_ = std::make_unique<TSyncSetup>(*book_, *settings_);
  }
  // EXPECT is used because gtest's ASSERT macros need a function returning void. On failure the
  // name is empty and the calling test goes on.
  std::string AddAnna(const std::string& password = "anna-pw") {
    std::string error;
    const auto name = setup_->AddAccount(server_.Root(), "anna", password, error);
    EXPECT_TRUE(name) << error;
    return name.value_or("");
  }
  std::string Ini() { return platform::ReadWholeFile(dir_.File("Linnet.ini")).value_or(""); }
  std::string StoredPassword(const std::string& server, const std::string& user) {
    return platform::ReadCredential(platform::CredentialTarget(server, user))
        .password.value_or("<none>");
  }
  void AddFolder(const std::string& path) {
    TItemProperties item;
    item.Name = path;
    item.Type = kAttrDirectory;
    // A failing ASSERT here leaves only this helper, not the test that called it.
    ASSERT_EQ(book_->AddItem(item, nullptr).Result, StoreResult::kOk);
  }
  void AddContact(const std::string& folder, const std::string& first, const std::string& last,
                  const std::string& email) {
    TPhoneRec contact;
    contact.FirstName = first;
    contact.LastName = last;
    contact.Email = email;
    TItemProperties item;
    // The item name is the full path, so "\Family", "Anna" and "Smith" give "\Family\Anna Smith".
    item.Name = folder + "\\" + first + " " + last;
    ASSERT_EQ(book_->AddItem(item, &contact).Result, StoreResult::kOk);
  }

  // Declared first, so it is built before every other member and destroyed after them.
  testing::PlainEnvironment plain_;
  // Restores the working directory the settings change (before the server's script runs again).
  testing::TempFolder folder_;
  test::TCardDavServer server_{TServerKind::kRadicale};
  testing::TempDir dir_;
  std::string credentials_;
  std::unique_ptr<testing::ScopedEnv> env_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TPhoneBook> book_;
  std::unique_ptr<TSyncSetup> setup_;
};

TEST_F(SyncSetupTest, AnAccountKeepsItsPasswordInTheCredentialStoreOnly) {
  const std::string name = AddAnna();
  // The name is user and host; the port in the server's address is left out.
  EXPECT_EQ(name, "anna@127.0.0.1");
  EXPECT_TRUE(setup_->HasPassword(name));
  EXPECT_EQ(StoredPassword(server_.Root(), "anna"), "anna-pw");
  EXPECT_NE(Ini().find("Account1.User=anna"), std::string::npos) << Ini();
  EXPECT_EQ(Ini().find("anna-pw"), std::string::npos);
  // A second account of the same user and server gets a name of its own.
  std::string error;
  // User and host alone would give the first name again, hence the number. Both accounts share one
  // stored password, as its target is made from server and user only.
  EXPECT_EQ(setup_->AddAccount(server_.Root(), "anna", "anna-pw", error), "anna@127.0.0.1 (2)");
  // Read again by another setup (another showing of the dialog): the same.
  TSyncSetup again(*book_, *settings_);
  ASSERT_EQ(again.Config().Accounts.size(), 2u);
  EXPECT_EQ(again.Config().Accounts[0].Server, server_.Root());
}

TEST_F(SyncSetupTest, AddressesThatCannotBeUsedAreRefusedBeforeAnythingIsStored) {
  // A remote host over plain http, an address without a scheme and a foreign scheme. The test
  // server's own http address is accepted, so plain http is refused by host, not as such.
  for (const std::string server : {"http://dav.example.com/", "dav.example.com", "ftp://x/"}) {
    std::string error;
    EXPECT_FALSE(setup_->AddAccount(server, "anna", "anna-pw", error)) << server;
    EXPECT_FALSE(error.empty()) << server;
    EXPECT_EQ(StoredPassword(server, "anna"), "<none>") << server;
  }
  EXPECT_TRUE(setup_->Config().Accounts.empty());
}

TEST_F(SyncSetupTest, EditingKeepsOrReplacesThePasswordAndRemovingDeletesIt) {
  // Adding does not try the password: the wrong one is stored, and only Test finds out.
  const std::string name = AddAnna("wrong-pw");
  EXPECT_EQ(setup_->Test(name).failure, TDiscoveryFailure::kWrongPassword);
  std::string error;
  ASSERT_TRUE(setup_->EditAccount(name, server_.Root(), "anna", "anna-pw", error)) << error;
  EXPECT_EQ(StoredPassword(server_.Root(), "anna"), "anna-pw");
  // A changed address with no new password typed: the stored one moves with the account.
  const std::string other = "http://localhost:" + server_.Root().substr(17);
  ASSERT_TRUE(setup_->EditAccount(name, other, "anna", "", error)) << error;
  EXPECT_EQ(StoredPassword(other, "anna"), "anna-pw");
  EXPECT_EQ(StoredPassword(server_.Root(), "anna"), "<none>");
  ASSERT_TRUE(setup_->RemoveAccount(name, error)) << error;
  EXPECT_EQ(StoredPassword(other, "anna"), "<none>");
  EXPECT_TRUE(setup_->Config().Accounts.empty());
  // The file is still there but empty; "?" would mean that it could not be read.
  EXPECT_EQ(platform::ReadWholeFile(credentials_).value_or("?"), "");
}

TEST_F(SyncSetupTest, TestFindsTheBooksAndBindingANewFolderNamesItAfterTheBook) {
  const std::string url = server_.MakeAddressBook("family", "Family");
  const std::string name = AddAnna();
  const TDiscovery found = setup_->Test(name);
  ASSERT_TRUE(found.ok()) << found.error;
  ASSERT_EQ(setup_->Books(name).size(), 1u);
  const TAddressBook book = setup_->Books(name)[0];
  EXPECT_EQ(book.url, url);
  const auto folder = setup_->BindNewFolder(name, book);
  ASSERT_TRUE(folder);
  EXPECT_EQ(*folder, "\\Family");
  // Checked before the next line dereferences it.
  ASSERT_NE(setup_->BindingOf(url), nullptr);
  EXPECT_EQ(setup_->BindingOf(url)->FolderID, book_->ResolvePath("\\Family"));
  EXPECT_EQ(setup_->Folders(), (std::vector<std::string>{"\\Family"}));
  // Bound elsewhere: the first folder is unbound, and stays.
  AddFolder("\\Other");
  ASSERT_TRUE(setup_->Bind(name, book, "\\Other"));
  // One book has one binding: binding it again replaces the old entry instead of adding a second.
  ASSERT_EQ(setup_->Config().Bindings.size(), 1u);
  EXPECT_EQ(setup_->Config().Bindings[0].Folder, "\\Other");
  EXPECT_TRUE(setup_->Unbind("\\Other"));
  EXPECT_TRUE(setup_->Config().Bindings.empty());
  // An id above 0 means that the path still resolves, so unbinding has deleted no folder.
  EXPECT_GT(book_->ResolvePath("\\Other"), 0);
  EXPECT_GT(book_->ResolvePath("\\Family"), 0);
  // Removing an account removes its bindings too.
  ASSERT_TRUE(setup_->Bind(name, book, "\\Family"));
  std::string error;
  ASSERT_TRUE(setup_->RemoveAccount(name, error));
  // A new setup reads the settings again, which shows that the binding is gone there and not just
  // from setup_.
  EXPECT_TRUE(TSyncSetup(*book_, *settings_).Config().Bindings.empty());
}

TEST_F(SyncSetupTest, ThePreviewCountsWhatTheFirstSyncWouldDoAndChangesNothing) {
  const std::string url = server_.MakeAddressBook("family", "Family");
  // This client talks to the server directly, so cards can be put and counted without going
  // through setup_.
  platform::THttpSession session(server_.Account());
  TCardDavClient client(session, url);
  for (const auto& [uid, first, last, email] :
       std::vector<std::array<std::string, 4>>{{"anna-1", "Anna", "Smith", "anna@example.com"},
                                               {"bob-1", "Bob", "Jones", "bob@example.com"},
                                               {"cy-1", "Cy", "Young", "cy@example.com"}})
    ASSERT_TRUE(client
                    .Put(client.NewHref(uid),
                         PersonCard(uid, first, last, "EMAIL:" + email + "\r\n"), std::nullopt)
                    .outcome.ok());
  AddFolder("\\Family");
  AddContact("\\Family", "Anna", "Smith", "anna@example.com");  // the same person
  AddContact("\\Family", "Bob", "Jones", "bobby@example.org");  // a namesake, no shared value
  AddContact("\\Family", "Dee", "Ward", "dee@example.com");
  const std::string name = AddAnna();
  const TFirstSyncPreview preview = setup_->Preview(name, url, "\\Family");
  ASSERT_TRUE(preview.ok()) << preview.Error;
  EXPECT_TRUE(preview.BothHoldContacts());
  EXPECT_EQ(preview.Contacts, 3);
  EXPECT_EQ(preview.Cards, 3);
  // Only Anna matches, by name and e-mail. Bob's namesake shares no value and counts as another
  // person, which leaves 3 - 1 = 2 contacts to upload and 3 - 1 = 2 cards to download.
  EXPECT_EQ(preview.Matched, 1);
  EXPECT_EQ(preview.Upload, 2);
  EXPECT_EQ(preview.Download, 2);
  EXPECT_EQ(book_->ListChildNames("\\Family").size(), 3u);
  EXPECT_EQ(client.ListByPropfind().cards.size(), 3u);
  // What the sync then does is what the preview said.
  ASSERT_TRUE(setup_->Bind(name, {url, "Family"}, "\\Family"));
  TSyncEngine engine(*book_, *settings_, session);
  const TSyncReport report = engine.Sync("\\Family", url, {}, {});
  ASSERT_TRUE(report.Completed()) << report.Error;
  // The matched card is fetched as well, so the report says 1 + 2 = 3 downloads. Both sides then
  // hold 3 + 2 = 5 entries.
  EXPECT_EQ(report.Downloaded, preview.Matched + preview.Download);
  EXPECT_EQ(book_->ListChildNames("\\Family").size(),
            static_cast<size_t>(preview.Contacts + preview.Download));
  EXPECT_EQ(client.ListByPropfind().cards.size(),
            static_cast<size_t>(preview.Cards + preview.Upload));
}

}  // namespace
}  // namespace linnet::sync
