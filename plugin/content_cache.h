// The contact record behind the content columns. The host asks for many fields of one file in
// a row, so the record of the last contact asked for is kept, together with the path it was
// asked for. The module state makes the cache at attach (empty) and drops it at detach.
//
// A kept record is used only while the phone book is unchanged: every change made through the
// module's connection (a column edited in place, a contact edited in a window, a rename, an
// import) and every change another connection commits to the file makes the next request read
// the contact again, so a column never shows a value from before an edit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugin/store_stamp.h"
#include "store/phone_rec.h"

namespace linnet {

class TFileSystem;
class TPhoneBook;

class TContentCache {
 public:
  // The contact of `path` (a host path, with the display extension, which `fs` turns into the
  // stored one), read from `book` once and kept; nullptr, with nothing kept, when the path names
  // a folder, the root, a service item or nothing that holds a contact.
  const TPhoneRec* Contact(TPhoneBook& book, const TFileSystem& fs, std::string_view path);
  // The path of the contact kept, "" when none is.
  const std::string& Path() const { return path_; }

  // How many times a contact was read from the store (for benchmarks and tests).
  uint64_t reads() const { return reads_; }

 private:
  std::string path_;
  TPhoneRec record_;
  TStoreStamp stamp_;
  uint64_t reads_ = 0;
};

}  // namespace linnet
