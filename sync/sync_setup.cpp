#include "sync/sync_setup.h"

#include <algorithm>
#include <functional>

#include "platform/clock.h"
#include "platform/credentials.h"
#include "platform/url.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/virtual_path.h"
#include "sync/bound_folders.h"

namespace linnet::sync {
namespace {

std::string Target(const TSyncAccount& account) {
  return platform::CredentialTarget(account.Server, account.User);
}

// What an address given for an account may be: an http or https address, https beyond loopback.
bool UsableServer(const std::string& server, std::string& error) {
  if (const auto refusal = platform::THttpSession::RefusalOf(server)) {
    error = *refusal;
    return false;
  }
  return true;
}

const std::vector<TAddressBook> kNoBooks;

}  // namespace

TSyncConfig LoadSyncConfig(TPhoneBook& book, const TSettings& settings) {
  const TIniFile ini(settings.Files.IniFileName);
  TSyncConfig config = ReadSyncConfig(ini);
  if (FollowBoundFolders(book, config).Changed) StoreSyncConfig(settings, config);
  return config;
}

bool StoreSyncConfig(const TSettings& settings, const TSyncConfig& config) {
  if (settings.Files.OnCdRom) return false;
  TIniFile ini(settings.Files.IniFileName);
  WriteSyncConfig(ini, config);
  return ini.UpdateFile();
}

TSyncSetup::TSyncSetup(TPhoneBook& book, const TSettings& settings)
    : book_(book), settings_(settings) {
  Reload();
}

void TSyncSetup::Reload() { config_ = LoadSyncConfig(book_, settings_); }

bool TSyncSetup::Save() { return StoreSyncConfig(settings_, config_); }

std::optional<std::string> TSyncSetup::AddAccount(const std::string& server,
                                                  const std::string& user,
                                                  const std::string& password, std::string& error) {
  if (!UsableServer(server, error)) return std::nullopt;
  const auto url = platform::ParseUrl(server);
  const std::string wanted = user.empty() ? url->host : user + "@" + url->host;
  std::string name = wanted;
  for (int n = 2; config_.FindAccount(name); ++n) name = wanted + " (" + std::to_string(n) + ")";
  const TSyncAccount account{name, server, user};
  if (!user.empty()) {
    const auto stored = platform::WriteCredential(Target(account), user, password);
    if (!stored.ok) {
      error = stored.error;
      return std::nullopt;
    }
  }
  config_.Accounts.push_back(account);
  if (!Save()) {
    error = "the settings file " + settings_.Files.IniFileName + " cannot be written";
    return std::nullopt;
  }
  return name;
}

bool TSyncSetup::EditAccount(const std::string& name, const std::string& server,
                             const std::string& user, const std::string& password,
                             std::string& error) {
  auto account = std::find_if(config_.Accounts.begin(), config_.Accounts.end(),
                              [&](const auto& a) { return a.Name == name; });
  if (account == config_.Accounts.end()) return false;
  if (!UsableServer(server, error)) return false;
  const TSyncAccount changed{name, server, user};
  std::string kept = password;
  if (kept.empty() && !user.empty() && Target(changed) != Target(*account)) {
    const auto old = platform::ReadCredential(Target(*account));
    if (old.password) kept = *old.password;
  }
  if (!user.empty() && !kept.empty()) {
    const auto stored = platform::WriteCredential(Target(changed), user, kept);
    kept.assign(kept.size(), '\0');
    if (!stored.ok) {
      error = stored.error;
      return false;
    }
  }
  if (Target(changed) != Target(*account) || user.empty())
    platform::DeleteCredential(Target(*account));
  *account = changed;
  books_.erase(name);
  return Save();
}

bool TSyncSetup::RemoveAccount(const std::string& name, std::string& error) {
  const TSyncAccount* account = config_.FindAccount(name);
  if (!account) return false;
  const auto removed = platform::DeleteCredential(Target(*account));
  if (!removed.ok) {
    error = removed.error;
    return false;
  }
  std::vector<std::string> folders;
  for (const auto& binding : config_.Bindings)
    if (binding.Account == name) folders.push_back(binding.Folder);
  for (const auto& folder : folders) UnbindFolder(book_, config_, folder);
  std::erase_if(config_.Accounts, [&](const auto& a) { return a.Name == name; });
  books_.erase(name);
  return Save();
}

bool TSyncSetup::HasPassword(const std::string& name) const {
  const TSyncAccount* account = config_.FindAccount(name);
  if (!account || account->User.empty()) return false;
  const auto stored = platform::ReadCredential(Target(*account));
  return stored.ok && stored.password.has_value();
}

platform::THttpOptions TSyncSetup::SessionOptions(const TSyncAccount& account) const {
  platform::THttpOptions options;
  options.user = account.User;
  if (!account.User.empty()) {
    const auto stored = platform::ReadCredential(Target(account));
    if (stored.password) options.password = *stored.password;
  }
  return options;
}

TDiscovery TSyncSetup::Test(const std::string& name) {
  const TSyncAccount* account = config_.FindAccount(name);
  if (!account) {
    TDiscovery none;
    none.failure = TDiscoveryFailure::kBadAddress;
    none.error = "no such account";
    return none;
  }
  platform::THttpOptions options = SessionOptions(*account);
  platform::THttpSession session(options);
  options.password.assign(options.password.size(), '\0');
  TDiscovery found = Discover(session, account->Server);
  // Listed by name, whatever order the server keeps them in.
  std::stable_sort(found.books.begin(), found.books.end(),
                   [](const auto& a, const auto& b) { return a.display_name < b.display_name; });
  if (found.ok())
    books_[name] = found.books;
  else
    books_.erase(name);
  return found;
}

const std::vector<TAddressBook>& TSyncSetup::Books(const std::string& name) const {
  const auto found = books_.find(name);
  return found == books_.end() ? kNoBooks : found->second;
}

const TSyncBindingConfig* TSyncSetup::BindingOf(const std::string& collection_url) const {
  for (const auto& binding : config_.Bindings)
    if (binding.Collection == collection_url) return &binding;
  return nullptr;
}

bool TSyncSetup::Bind(const std::string& account, const TAddressBook& book,
                      const std::string& folder) {
  if (!config_.FindAccount(account)) return false;
  // One folder for an address book: binding it elsewhere moves the tie.
  if (const TSyncBindingConfig* old = BindingOf(book.url); old && old->Folder != folder)
    UnbindFolder(book_, config_, std::string(old->Folder));
  if (!BindFolder(book_, config_, folder, account, book.url, book.display_name)) return false;
  return Save();
}

std::optional<std::string> TSyncSetup::BindNewFolder(const std::string& account,
                                                     const TAddressBook& book,
                                                     const std::string& parent) {
  if (!config_.FindAccount(account)) return std::nullopt;
  TItemProperties item;
  item.Name = ChildPath(parent, NewFolderName(book_, parent, book.display_name));
  item.Type = kAttrDirectory;
  item.DateTime = item.DateTimeMod = platform::NowUtc();
  if (book_.AddItem(item, nullptr).Result != StoreResult::kOk) return std::nullopt;
  if (!Bind(account, book, item.Name)) return std::nullopt;
  return item.Name;
}

bool TSyncSetup::Unbind(const std::string& folder) {
  return UnbindFolder(book_, config_, folder) && Save();
}

TFirstSyncPreview TSyncSetup::Preview(const std::string& account_name,
                                      const std::string& collection_url,
                                      const std::string& folder) {
  const TSyncAccount* account = config_.FindAccount(account_name);
  if (!account) {
    TFirstSyncPreview none;
    none.Error = "no such account";
    return none;
  }
  platform::THttpOptions options = SessionOptions(*account);
  platform::THttpSession session(options);
  options.password.assign(options.password.size(), '\0');
  return PreviewFirstSync(book_, settings_, session, folder, collection_url);
}

void TSyncSetup::SetConflictRule(TConflictRule rule) {
  config_.ConflictRule = rule;
  Save();
}

std::vector<std::string> TSyncSetup::Folders() {
  std::vector<std::string> folders;
  const std::function<void(const std::string&)> walk = [&](const std::string& path) {
    const auto items = book_.ListChildItems(path);
    if (!items) return;
    for (const auto& item : *items) {
      if (!IsFolderType(item.Type)) continue;
      folders.push_back(ChildPath(path, item.Name));
      walk(folders.back());
    }
  };
  walk(std::string(kRootPath));
  return folders;
}

}  // namespace linnet::sync
