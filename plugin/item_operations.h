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

bool MakeFolder(TFileSystem& fs, const std::string& path);
bool RemoveFolder(TFileSystem& fs, const std::string& path);
bool DeleteContact(TFileSystem& fs, const std::string& path);
// The host's result: 0 done or refused (with a message through `host`), 1 the target exists
// and overwriting was not asked for.
int RenameMoveFile(TFileSystem& fs, THostLink& host, const std::string& old_path,
                   const std::string& new_path, bool move, bool overwrite);
// Storage paths, no extension: kOk, kNotFound when the old item does not exist, kExists when
// the target cannot be replaced, or what the store refused the move or the copy with.
StoreResult CopyOrMove(TFileSystem& fs, const std::string& old_path, std::string new_path,
                       bool move, bool overwrite);
bool SetAttributes(TFileSystem& fs, const std::string& path, uint32_t attributes);
// Day numbers in UTC; a creation time not given keeps the stored one, no write time: no change.
bool SetTimes(TFileSystem& fs, const std::string& path, std::optional<double> created,
              std::optional<double> written);

}  // namespace linnet
