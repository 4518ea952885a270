/*
 * Keeps the bindings of a sync configuration in step with the folders of the phone book. The
 * configuration is changed in memory only; writing it is left to the caller. ForgetState is the
 * common step when a binding ends or turns to another collection, and it needs the binding's old
 * folder ID and collection to find the rows. UnbindFolder compares the stored path, so after a
 * rename FollowBoundFolders has to run before the new path is found.
 */
#include "sync/bound_folders.h"

#include <algorithm>

#include "store/item_properties.h"
#include "store/phone_book.h"
#include "store/sync_state.h"
#include "store/virtual_path.h"

namespace linnet::sync {
namespace {

bool IsFolder(TPhoneBook& book, int id) { return id > 0 && IsFolderType(book.GetItemType(id)); }

// What the sync remembered of the binding; nothing when it never ran.
void ForgetState(TPhoneBook& book, const TSyncBindingConfig& binding) {
  TSyncState state(book.Database());
  if (binding.FolderID <= 0 || !state.HasTables()) return;
  // FindBinding and not Binding, which would make a row just to have it removed.
  if (const auto row = state.FindBinding(binding.FolderID, binding.Collection))
    state.ForgetBinding(row->ID);
}

}  // namespace

TFollowedFolders FollowBoundFolders(TPhoneBook& book, TSyncConfig& config) {
  TFollowedFolders followed;
  std::vector<TSyncBindingConfig> kept;
  for (auto& binding : config.Bindings) {
    if (binding.FolderID <= 0) {
      // Named by its path alone (an older file, or written by hand): the folder there is it.
      const int id = book.ResolvePath(binding.Folder);
      // When no folder is at the path, the binding is kept without an ID and tried again at the
      // next call; it is not reported as unbound.
      if (IsFolder(book, id)) {
        binding.FolderID = id;
        followed.Changed = true;
      }
      kept.push_back(binding);
      continue;
    }
    const auto path = IsFolder(book, binding.FolderID) ? book.ItemPath(binding.FolderID)
                                                       : std::optional<std::string>();
    // The binding is dropped by not being copied to `kept`; its ID still serves to find the
    // remembered state.
    if (!path) {
      followed.Unbound.push_back(binding.Folder);
      followed.Changed = true;
      ForgetState(book, binding);
      continue;
    }
    if (*path != binding.Folder) {
      binding.Folder = *path;
      followed.Changed = true;
    }
    kept.push_back(binding);
  }
  config.Bindings = std::move(kept);
  return followed;
}

bool BindFolder(TPhoneBook& book, TSyncConfig& config, const std::string& folder_path,
                const std::string& account, const std::string& collection,
                const std::string& display_name) {
  const int id = book.ResolvePath(folder_path);
  if (!IsFolder(book, id)) return false;
  TSyncBindingConfig binding{folder_path, id, account, collection, display_name};
  // Matched by ID, so a folder whose stored path is out of date has its binding replaced and does
  // not get a second one.
  const auto same = std::find_if(config.Bindings.begin(), config.Bindings.end(),
                                 [&](const auto& b) { return b.FolderID == id; });
  if (same == config.Bindings.end()) {
    config.Bindings.push_back(binding);
    return true;
  }
  // Must come before the assignment, which overwrites the old collection. With the same collection
  // the state stays, so a new account or display name does not cost the sync its memory.
  if (same->Collection != collection) ForgetState(book, *same);
  *same = binding;
  return true;
}

std::string NewFolderName(TPhoneBook& book, const std::string& parent,
                          const std::string& display_name) {
  std::string wanted = SafeImportName(display_name);
  if (wanted.empty()) wanted = "Address book";
  const int parent_id = book.ResolvePath(parent);
  std::string name = wanted;
  // `wanted` stays the base, so the numbers do not pile up: with "Friends" and "Friends (2)" taken
  // the result is "Friends (3)".
  for (int n = 2; book.FindChild(parent_id, name) != kNoItem; ++n)
    name = wanted + " (" + std::to_string(n) + ")";
  return name;
}

bool UnbindFolder(TPhoneBook& book, TSyncConfig& config, const std::string& folder_path) {
  const auto bound = std::find_if(config.Bindings.begin(), config.Bindings.end(),
                                  [&](const auto& b) { return b.Folder == folder_path; });
  if (bound == config.Bindings.end()) return false;
  // Before the erase, which destroys the binding that `bound` points to.
  ForgetState(book, *bound);
  config.Bindings.erase(bound);
  return true;
}

}  // namespace linnet::sync
