// The values of the folders' content columns: for a folder bound to an address book
// (sync/bound_folders.h), the address book (its display name, or its address when it has none)
// and when its last sync ended without failure (store/sync_state.h, as a file time in UTC);
// nothing for every other item.
//
// The host asks for a column of every item it lists, contacts included, so the bindings are
// kept between requests: they are read again (Linnet.ini, the bound folders followed to where
// they are, the sync state) only when the phone book or Linnet.ini changed since, never per
// item. A request for an item that is no bound folder compares its path with the few bound ones
// and reads nothing. The module state makes it at attach (empty) and drops it at detach.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "plugin/content_columns.h"
#include "plugin/store_stamp.h"

namespace linnet {

class TPhoneBook;
class TSettings;

class TBoundFolderColumns {
 public:
  // The value of folder field `index` (IsFolderContentField) of the item at `path` (a host
  // path), by the bindings of `settings` in `book`; nothing when the item is no bound folder or
  // the folder was never synchronized.
  TContentValue Value(TPhoneBook& book, const TSettings& settings, std::string_view path,
                      int index);

  // How many times the bindings were read (for benchmarks and tests).
  uint64_t reads() const { return reads_; }

 private:
  struct Folder {
    std::string path;      // the folder's virtual path, "\Family"
    std::string book;      // the address book's display name, or its address
    double last_sync = 0;  // UTC day number; 0 before the first sync that ended well
  };
  void Refresh(TPhoneBook& book, const TSettings& settings);

  std::vector<Folder> folders_;
  bool loaded_ = false;
  TStoreStamp store_;
  std::optional<platform::TFileStamp> ini_;
  uint64_t reads_ = 0;
};

}  // namespace linnet
