// The sync's part of the configuration dialog, below its windows: the accounts and bindings of
// Linnet.ini changed one step at a time, each step written at once (sync/sync_config.h; the
// settings object keeps the sections it does not own), the passwords only in the credential
// store (platform/credentials.h).
//
//  - An account is a server address and a user name; its name (the key of its bindings) is made
//    of them ("anna@dav.example.com"). Its password goes straight into the credential store and
//    is never read back for showing: HasPassword tells that one is stored. Removing an account
//    removes its credential and its bindings (the folders and their contacts stay).
//  - Test runs discovery with the stored password and keeps the address books it found, for
//    Books and for binding.
//  - Bind ties a folder (an existing one, or a new one named after the address book) to an
//    address book; Unbind removes the tie and what the sync remembered of it, never a contact.
//  - Preview tells what the first sync of a binding would do (sync/first_sync_preview.h), so
//    that the user is asked before a folder of contacts meets an address book of cards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sync/discovery.h"
#include "sync/first_sync_preview.h"
#include "sync/sync_config.h"

namespace linnet {
class TPhoneBook;
class TSettings;
}  // namespace linnet

namespace linnet::sync {

// The accounts and bindings of the settings' Linnet.ini as the file holds them now, the bound
// folders followed to where they are (sync/bound_folders.h; the file is written again when one
// moved or is gone).
TSyncConfig LoadSyncConfig(TPhoneBook& book, const TSettings& settings);
// Writes them into Linnet.ini at once (its other sections as the file has them); false when the
// file could not be written (or lies on a CD-ROM drive).
bool StoreSyncConfig(const TSettings& settings, const TSyncConfig& config);

class TSyncSetup {
 public:
  TSyncSetup(TPhoneBook& book, const TSettings& settings);

  // Reads Linnet.ini again (the bound folders followed where they moved).
  void Reload();
  const TSyncConfig& Config() const { return config_; }

  // The new account's name, or nullopt with `error` set (a bad address, plain http, the store).
  std::optional<std::string> AddAccount(const std::string& server, const std::string& user,
                                        const std::string& password, std::string& error);
  // Changes the account's address or user (its bindings follow); an empty `password` keeps the
  // stored one (moved to the new address and user when they changed).
  bool EditAccount(const std::string& name, const std::string& server, const std::string& user,
                   const std::string& password, std::string& error);
  bool RemoveAccount(const std::string& name, std::string& error);
  bool HasPassword(const std::string& name) const;

  TDiscovery Test(const std::string& name);
  // The address books the last Test of the account found.
  const std::vector<TAddressBook>& Books(const std::string& name) const;
  // The binding of an address book, or null.
  const TSyncBindingConfig* BindingOf(const std::string& collection_url) const;

  bool Bind(const std::string& account, const TAddressBook& book, const std::string& folder);
  // Makes a folder in `parent` named after the address book and binds it; its path, or nullopt.
  std::optional<std::string> BindNewFolder(const std::string& account, const TAddressBook& book,
                                           const std::string& parent = "\\");
  bool Unbind(const std::string& folder);
  TFirstSyncPreview Preview(const std::string& account, const std::string& collection_url,
                            const std::string& folder);
  void SetConflictRule(TConflictRule rule);

  // The folders of the drive, for choosing one to bind ("\Family", "\Work\Team"...).
  std::vector<std::string> Folders();

 private:
  bool Save();
  platform::THttpOptions SessionOptions(const TSyncAccount& account) const;

  TPhoneBook& book_;
  const TSettings& settings_;
  TSyncConfig config_;
  std::map<std::string, std::vector<TAddressBook>> books_;  // by account name
};

}  // namespace linnet::sync
