/*
 * Takes a stamp from SQLite's own counters on the book's open connection.
 */
#include "plugin/store_stamp.h"

#include <sqlite3.h>

#include "store/phone_book.h"

namespace linnet {

TStoreStamp TStoreStamp::Of(TPhoneBook& book) {
  TStoreStamp stamp;
  sqlite3* db = book.Database().Handle();
  stamp.connection = db;
  if (!db) return stamp;
  stamp.changes = sqlite3_total_changes64(db);
  unsigned int version = 0;
  // If the call fails, version stays 0 and the change count still serves.
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_DATA_VERSION, &version) == SQLITE_OK)
    stamp.version = version;
  return stamp;
}

}  // namespace linnet
