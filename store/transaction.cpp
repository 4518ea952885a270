#include "store/transaction.h"

#include <atomic>

#include "store/sqlite_db.h"

namespace linnet {

Transaction::Transaction(CppSQLite3DB& db, Kind kind) : db_(db) {
  if (db_.InTransaction()) {
    // Distinct names keep nested savepoints apart even when scopes end out of order.
    static std::atomic<unsigned> counter{0};
    savepoint_ = "linnet_sp" + std::to_string(++counter);
    db_.Execute("SAVEPOINT " + savepoint_ + ";");
  } else {
    // An immediate transaction cannot fail half-way because another process began writing
    // meanwhile: it waits for the write lock before its first statement.
    db_.Execute(kind == kImmediate ? "BEGIN IMMEDIATE;" : "BEGIN;");
  }
  open_ = true;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    if (savepoint_.empty()) {
      db_.Execute("ROLLBACK;");
    } else {
      db_.Execute("ROLLBACK TO " + savepoint_ + ";");
      db_.Execute("RELEASE " + savepoint_ + ";");
    }
  } catch (...) {
    // SQLite may have rolled back already (after an I/O error, for one); nothing is left open.
  }
}

void Transaction::Commit() {
  db_.Execute(savepoint_.empty() ? std::string("COMMIT;") : "RELEASE " + savepoint_ + ";");
  open_ = false;
}

}  // namespace linnet
