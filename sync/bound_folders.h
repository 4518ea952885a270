// The folders of the bindings, kept by what they are rather than where they are: a binding
// names its folder by the folder's ID in the phone book (TSyncBindingConfig::FolderID) and keeps
// its path for people reading Linnet.ini. A bound folder that is renamed or moved stays bound
// (its path in the binding follows it); one that is deleted takes its binding with it (the sync
// state of the binding is forgotten too). A binding of an older file, named by its path alone,
// gets the ID of the folder at that path.
#pragma once

#include <string>
#include <vector>

#include "sync/sync_config.h"

namespace linnet {
class TPhoneBook;
}

namespace linnet::sync {

struct TFollowedFolders {
  bool Changed = false;              // the configuration is to be written again
  std::vector<std::string> Unbound;  // the paths of bound folders that are gone
};

// Brings the paths of `config`'s bindings up to date with their folders and drops the bindings
// whose folder is gone.
TFollowedFolders FollowBoundFolders(TPhoneBook& book, TSyncConfig& config);

// Binds the folder at `folder_path` to `collection` of `account` (replacing a binding the folder
// had); false when there is no folder at that path.
bool BindFolder(TPhoneBook& book, TSyncConfig& config, const std::string& folder_path,
                const std::string& account, const std::string& collection,
                const std::string& display_name);

// A free name for a new folder in `parent` named after an address book: its display name with
// the characters a file name cannot hold left out, then " (2)", " (3)"... while one is taken.
std::string NewFolderName(TPhoneBook& book, const std::string& parent,
                          const std::string& display_name);

// Removes the folder's binding and what the sync remembered of it; the folder and its contacts
// stay. False when the folder was not bound.
bool UnbindFolder(TPhoneBook& book, TSyncConfig& config, const std::string& folder_path);

}  // namespace linnet::sync
