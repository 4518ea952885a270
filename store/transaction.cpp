#include "store/transaction.h"

#include "store/sqlite_db.h"

namespace linnet {
namespace {

// Savepoints are named by their depth, so their few statements stay prepared.
std::string Savepoint(const char* verb, int depth) {
  return std::string(verb) + " linnet_sp" + std::to_string(depth) + ";";
}

void Run(CppSQLite3DB& db, const std::string& sql) { db.Cached(sql)->Execute(); }

}  // namespace

Transaction::Transaction(CppSQLite3DB& db, Kind kind) : db_(db) {
  if (db_.InTransaction()) {
    Run(db_, Savepoint("SAVEPOINT", db_.savepoint_depth_ + 1));
    depth_ = ++db_.savepoint_depth_;
  } else {
    // An immediate transaction cannot fail half-way because another process began writing
    // meanwhile: it waits for the write lock before its first statement.
    Run(db_, kind == kImmediate ? "BEGIN IMMEDIATE;" : "BEGIN;");
  }
  open_ = true;
}

Transaction::~Transaction() {
  if (!open_) return;
  try {
    if (depth_ == 0) {
      Run(db_, "ROLLBACK;");
    } else {
      --db_.savepoint_depth_;
      Run(db_, Savepoint("ROLLBACK TO", depth_));
      Run(db_, Savepoint("RELEASE", depth_));
    }
  } catch (...) {
    // SQLite may have rolled back already (after an I/O error, for one); nothing is left open.
  }
}

void Transaction::Commit() {
  Run(db_, depth_ == 0 ? std::string("COMMIT;") : Savepoint("RELEASE", depth_));
  if (depth_ != 0) --db_.savepoint_depth_;
  open_ = false;
}

ReadScope::ReadScope(CppSQLite3DB& db) : db_(db) {
  if (db_.InTransaction()) return;
  Run(db_, "BEGIN;");
  open_ = true;
}

ReadScope::~ReadScope() {
  if (!open_) return;
  try {
    Run(db_, "COMMIT;");
  } catch (...) {
    try {
      Run(db_, "ROLLBACK;");
    } catch (...) {
    }
  }
}

}  // namespace linnet
