/*
 * Converts between the numbered entries of the ini sections and the TSyncConfig structs. Reading
 * goes through Numbered, which gathers the scattered keys of one number into a map, from which
 * ReadSyncConfig builds an account or binding if its required values are there. Writing clears
 * both numbered sections first and then numbers the entries afresh, so a number is no lasting
 * identity of an account or binding.
 */
#include "sync/sync_config.h"

#include <algorithm>
#include <climits>
#include <map>

#include "base/text.h"
#include "settings/ini_file.h"

namespace linnet::sync {
namespace {

constexpr std::string_view kAccounts = "SyncAccounts";
constexpr std::string_view kBindings = "SyncBindings";
constexpr std::string_view kSync = "Sync";

// The entries "<prefix><n>" and "<prefix><n>.<key>" of a section, by number in file order.
std::vector<std::map<std::string, std::string>> Numbered(const TIniFile& ini,
                                                         std::string_view section,
                                                         std::string_view prefix) {
  // A vector searched by number, not a map, because a map would sort: Account3 written before
  // Account1 stays first.
  std::vector<std::pair<long long, std::map<std::string, std::string>>> found;
  for (const auto& [key, value] : ini.ReadSectionValues(section)) {
    if (!StartsWith(AsciiLower(key), AsciiLower(prefix))) continue;
    const std::string rest = key.substr(prefix.size());
    const size_t dot = rest.find('.');
    const auto number = ParseInteger(rest.substr(0, dot));
    if (!number) continue;
    // The bare entry "Account1" gets the empty name, "Account1.Server" the name "server". Lower
    // case here is why the callers of ValueOf ask for lower-case keys.
    const std::string name = dot == std::string::npos ? "" : AsciiLower(rest.substr(dot + 1));
    auto entry =
        std::find_if(found.begin(), found.end(), [&](const auto& e) { return e.first == *number; });
    if (entry == found.end()) {
      found.push_back({*number, {}});
      // push_back may move the elements, so the iterator is taken anew.
      entry = std::prev(found.end());
    }
    // Of a key given twice the first value stays.
    entry->second.try_emplace(name, value);
  }
  std::vector<std::map<std::string, std::string>> entries;
  for (auto& [number, values] : found) entries.push_back(std::move(values));
  return entries;
}

std::string ValueOf(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

void ClearSection(TIniFile& ini, std::string_view section) {
  for (const auto& [key, value] : ini.ReadSectionValues(section)) ini.DeleteKey(section, key);
}

}  // namespace

// Names are compared exactly, case included. The pointer leads into Accounts and is lost when that
// vector changes.
const TSyncAccount* TSyncConfig::FindAccount(const std::string& name) const {
  for (const auto& account : Accounts)
    if (account.Name == name) return &account;
  return nullptr;
}

const TSyncBindingConfig* TSyncConfig::FindBinding(const std::string& folder) const {
  for (const auto& binding : Bindings)
    if (binding.Folder == folder) return &binding;
  return nullptr;
}

TSyncConfig ReadSyncConfig(const TIniFile& ini) {
  TSyncConfig config;
  for (const auto& values : Numbered(ini, kAccounts, "Account")) {
    TSyncAccount account{ValueOf(values, ""), ValueOf(values, "server"), ValueOf(values, "user")};
    // The user may be empty; an entry without a name or server is left out, and so is gone from
    // the file after the next write.
    if (!account.Name.empty() && !account.Server.empty()) config.Accounts.push_back(account);
  }
  for (const auto& values : Numbered(ini, kBindings, "Binding")) {
    // The range is checked while the ID is still a long long: 12 stays 12, while -5 or 3000000000
    // becomes 0 instead of a wrapped int.
    const long long id = ParseInteger(ValueOf(values, "folderid")).value_or(0);
    TSyncBindingConfig binding{
        ValueOf(values, ""), id > 0 && id <= INT_MAX ? static_cast<int>(id) : 0,
        ValueOf(values, "account"), ValueOf(values, "collection"), ValueOf(values, "name")};
    if (!binding.Folder.empty() && !binding.Collection.empty()) config.Bindings.push_back(binding);
  }
  const int rule = ini.ReadInteger(kSync, "ConflictRule", 0);
  // Checked before the cast, so that a value such as 7 leaves the default, keep both, and not an
  // enum value no case handles.
  if (rule >= 0 && rule <= 2) config.ConflictRule = static_cast<TConflictRule>(rule);
  return config;
}

void WriteSyncConfig(TIniFile& ini, const TSyncConfig& config) {
  // Without this, writing two accounts over three would leave the old Account3 to be read again.
  // The Sync section is not cleared; only its ConflictRule is overwritten.
  ClearSection(ini, kAccounts);
  ClearSection(ini, kBindings);
  int n = 0;
  for (const auto& account : config.Accounts) {
    const std::string key = "Account" + std::to_string(++n);
    ini.WriteString(kAccounts, key, account.Name);
    ini.WriteString(kAccounts, key + ".Server", account.Server);
    ini.WriteString(kAccounts, key + ".User", account.User);
  }
  n = 0;
  for (const auto& binding : config.Bindings) {
    const std::string key = "Binding" + std::to_string(++n);
    ini.WriteString(kBindings, key, binding.Folder);
    ini.WriteInteger(kBindings, key + ".FolderID", binding.FolderID);
    ini.WriteString(kBindings, key + ".Account", binding.Account);
    ini.WriteString(kBindings, key + ".Collection", binding.Collection);
    ini.WriteString(kBindings, key + ".Name", binding.DisplayName);
  }
  ini.WriteInteger(kSync, "ConflictRule", static_cast<int>(config.ConflictRule));
}

}  // namespace linnet::sync
