// Folder and item operations of the host's panel inside the plugin's drive: make and remove
// folders, delete contacts, rename, move and copy items, set attributes and times. Paths are
// virtual paths as the host passes them (contacts with the display extension).
#pragma once

#include <optional>
#include <string>

#include "store/item_properties.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TLanguage;
class TPhoneBook;

bool MakeFolder(TFileSystem& fs, const std::string& path);
bool RemoveFolder(TPhoneBook& book, const std::string& path);
bool DeleteContact(const TFileSystem& fs, TPhoneBook& book, const std::string& path);
// The host's result: 0 done or refused (with a message through `host`, in `language`), 1 the
// target exists and overwriting was not asked for.
int RenameMoveFile(TFileSystem& fs, TPhoneBook& book, const TLanguage& language, THostLink& host,
                   const std::string& old_path, const std::string& new_path, bool move,
                   bool overwrite);
// Storage paths, no extension: kOk, kNotFound when the old item does not exist, kExists when
// the target cannot be replaced, or what the store refused the move or the copy with.
StoreResult CopyOrMove(TPhoneBook& book, const std::string& old_path, std::string new_path,
                       bool move, bool overwrite);
bool SetAttributes(const TFileSystem& fs, TPhoneBook& book, const std::string& path,
                   uint32_t attributes);
// Day numbers in UTC; a creation time not given keeps the stored one, no write time: no change.
bool SetTimes(const TFileSystem& fs, TPhoneBook& book, const std::string& path,
              std::optional<double> created, std::optional<double> written);

}  // namespace linnet
