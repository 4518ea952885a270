// The sync's accounts and bindings as Linnet.ini keeps them (docs/sync.md), never a password:
//
//   [SyncAccounts]
//   Account1=Home                          the account's name (its key elsewhere)
//   Account1.Server=https://dav.example.com/
//   Account1.User=anna
//   [SyncBindings]
//   Binding1=\Family                       the bound folder's path, for people
//   Binding1.FolderID=12                   the folder itself (its ID in the phone book)
//   Binding1.Account=Home
//   Binding1.Collection=https://dav.example.com/addressbooks/anna/family/
//   Binding1.Name=Family                   the collection's display name, for messages
//   [Sync]
//   ConflictRule=0                         0 keep both, 1 the server wins, 2 this phone book wins
//
// Numbers are written 1, 2, 3... in order; a reader takes any number and keeps the file order.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace linnet {
class TIniFile;
}

namespace linnet::sync {

enum class TConflictRule { kKeepBoth = 0, kServerWins = 1, kPhoneBookWins = 2 };

struct TSyncAccount {
  std::string Name;
  std::string Server;
  std::string User;
};

struct TSyncBindingConfig {
  std::string Folder;  // virtual path, "\Family"
  int FolderID = 0;    // 0 in files written before folders were bound by their ID
  std::string Account;
  std::string Collection;
  std::string DisplayName;

  // The address book as people are told of it: its display name, or its address without one.
  const std::string& BookName() const { return DisplayName.empty() ? Collection : DisplayName; }
};

struct TSyncConfig {
  std::vector<TSyncAccount> Accounts;
  std::vector<TSyncBindingConfig> Bindings;
  TConflictRule ConflictRule = TConflictRule::kKeepBoth;

  const TSyncAccount* FindAccount(const std::string& name) const;
  // The binding of the folder (its path compared exactly).
  const TSyncBindingConfig* FindBinding(const std::string& folder) const;
};

TSyncConfig ReadSyncConfig(const TIniFile& ini);
// Replaces the three sections' entries with `config` (other sections stay as they are); the
// caller writes the file.
void WriteSyncConfig(TIniFile& ini, const TSyncConfig& config);

}  // namespace linnet::sync
