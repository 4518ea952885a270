// A phone book with a folder bound to a fresh address book on a test server, a second client
// that plays another device changing the server's cards, and what a test checks afterwards.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "settings/settings.h"
#include "store/phone_book.h"
#include "sync/carddav_client.h"
#include "sync/sync_engine.h"
#include "tests/store/store_test_support.h"
#include "tests/sync/carddav_server.h"

namespace linnet::sync {

// A vCard 3.0 of a person; `extra` lines (with their CR LF) go before END.
std::string PersonCard(const std::string& uid, const std::string& first, const std::string& last,
                       const std::string& extra = "");

class SyncFixture : public ::testing::TestWithParam<test::TServerKind> {
 protected:
  void SetUp() override;

  // A sync of the bound folder; without options those of `options_`.
  TSyncReport Sync() { return Sync(options_); }
  TSyncReport Sync(TSyncOptions options, TSyncProgress progress = {});
  // The other device: puts a card at the place its UID gives (new, or over the card there).
  std::string ServerPut(const std::string& uid, const std::string& card);
  void ServerDelete(const std::string& uid);
  // The server's cards by UID (their text).
  std::map<std::string, std::string> ServerCards();
  // The names of the contacts in the bound folder, sorted.
  std::vector<std::string> FolderNames();
  int AddContact(const std::string& first, const std::string& last, const std::string& email);
  TPhoneRec Contact(const std::string& name);
  std::string Path(const std::string& name) const { return "\\Family\\" + name; }

  std::unique_ptr<test::TCardDavServer> server_;
  std::string url_;
  testing::TempDir dir_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TPhoneBook> book_;
  std::unique_ptr<platform::THttpSession> session_;
  std::unique_ptr<platform::THttpSession> other_session_;
  std::unique_ptr<TCardDavClient> other_;
  TSyncOptions options_;
};

}  // namespace linnet::sync
