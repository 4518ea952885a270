#include "plugin/content_cache.h"

#include <sqlite3.h>

#include "plugin/file_system.h"
#include "store/phone_book.h"

namespace linnet {

TContentCache::Stamp TContentCache::CurrentStamp(TPhoneBook& book) {
  Stamp stamp;
  sqlite3* db = book.Database().Handle();
  stamp.connection = db;
  if (!db) return stamp;
  stamp.changes = sqlite3_total_changes64(db);
  unsigned int version = 0;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK)
    stamp.version = version;
  return stamp;
}

const TPhoneRec* TContentCache::Contact(TPhoneBook& book, const TFileSystem& fs,
                                        std::string_view path) {
  const Stamp now = CurrentStamp(book);
  if (!path.empty() && path == path_ && now == stamp_) return &record_;

  path_.clear();
  if (path.empty() || (fs.ItemAttributes(path) & (kAttrService | kAttrDirectory))) return nullptr;
  ++reads_;
  // Custom values and unused vCard properties are no columns: the row alone is read.
  if (!book.ReadContact(book.ResolvePath(fs.StorageName(path)), record_, false)) return nullptr;
  path_ = std::string(path);
  // Reading may have noticed another connection's commit: the stamp is taken after it.
  stamp_ = CurrentStamp(book);
  return &record_;
}

}  // namespace linnet
