#include "plugin/content_cache.h"

#include "plugin/file_system.h"
#include "store/phone_book.h"

namespace linnet {

const TPhoneRec* TContentCache::Contact(TPhoneBook& book, const TFileSystem& fs,
                                        std::string_view path) {
  const TStoreStamp now = TStoreStamp::Of(book);
  if (!path.empty() && path == path_ && now == stamp_) return &record_;

  path_.clear();
  if (path.empty() || (fs.ItemAttributes(path) & (kAttrService | kAttrDirectory))) return nullptr;
  ++reads_;
  // Custom values and unused vCard properties are no columns: the row alone is read.
  if (!book.ReadContact(book.ResolvePath(fs.StorageName(path)), record_, false)) return nullptr;
  path_ = std::string(path);
  // Reading may have noticed another connection's commit: the stamp is taken after it.
  stamp_ = TStoreStamp::Of(book);
  return &record_;
}

}  // namespace linnet
