// What tells that the phone book file changed since a value was taken from it: the rows changed
// through the module's connection and the file's data version, which another connection's
// commit moves. Caches of values read from the store keep the stamp they were read at and read
// again when the stamp of now differs.
#pragma once

#include <cstdint>

namespace linnet {

class TPhoneBook;

struct TStoreStamp {
  int64_t changes = -1;  // rows changed through the module's connection
  uint32_t version = 0;  // the file's data version, moved by other connections' commits
  const void* connection = nullptr;
  bool operator==(const TStoreStamp&) const = default;

  // The stamp of the book as it is now (the one of no connection when it has none open).
  static TStoreStamp Of(TPhoneBook& book);
};

}  // namespace linnet
