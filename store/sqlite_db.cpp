#include "store/sqlite_db.h"

#include <sqlite3.h>

#include "platform/files.h"
#include "store/sqlite_exception.h"

namespace linnet {
namespace {

// SQLite calls this for every transaction rolled back, by ROLLBACK or by itself after an error;
// it must not touch the connection.
void CountRollback(void* db) { ++*static_cast<uint64_t*>(db); }

}  // namespace

CppSQLite3DB::~CppSQLite3DB() {
  cache_.clear();
  // close_v2 never fails for open statements: it defers the close until they are finalised.
  if (db_) sqlite3_close_v2(db_);
}

void CppSQLite3DB::Open(const std::string& file_name) {
  Close();
  sqlite3* db = nullptr;
  // A connection is used by one thread at a time (the module's entry points run on the host's
  // thread), so SQLite need not lock it around every call.
  const int rc =
      sqlite3_open_v2(file_name.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite hands out a connection even on failure, to carry the error text.
    CppSQLite3Exception error(rc, db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    throw error;
  }
  db_ = db;
  sqlite3_rollback_hook(db_, CountRollback, &rollbacks_);
  SetBusyTimeout(busy_timeout_ms_);
}

void CppSQLite3DB::Close() {
  if (!db_) return;
  cache_.clear();
  const int rc = sqlite3_close(db_);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(db_));
  db_ = nullptr;
}

void CppSQLite3DB::CheckOpen() const {
  if (!db_) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
}

void CppSQLite3DB::SetBusyTimeout(int milliseconds) {
  busy_timeout_ms_ = milliseconds;
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

sqlite3_stmt* CppSQLite3DB::Prepare(const std::string& sql) {
  CheckOpen();
  sqlite3_stmt* statement = nullptr;
  // The first-version prepare: a failing step reports the generic SQLITE_ERROR (or
  // SQLITE_BUSY), and finalising reports the specific code; SqlExecute relies on this.
  const int rc = sqlite3_prepare(db_, sql.c_str(), -1, &statement, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement);
    throw CppSQLite3Exception(rc, sqlite3_errmsg(db_));
  }
  if (!statement) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Empty statement");
  return statement;
}

int CppSQLite3DB::SqlExecute(const std::string& sql) {
  CheckOpen();
  for (;;) {
    sqlite3_stmt* statement = Prepare(sql);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ERROR) {
      // Finalising first moves the statement's specific error text onto the connection.
      sqlite3_finalize(statement);
      throw CppSQLite3Exception(SQLITE_ERROR, sqlite3_errmsg(db_));
    }
    const int finalized = sqlite3_finalize(statement);
    if (finalized != SQLITE_SCHEMA) return finalized;
  }
}

CppSQLite3Query CppSQLite3DB::SqlQuery(const std::string& sql) {
  CheckOpen();
  for (;;) {
    sqlite3_stmt* statement = Prepare(sql);
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return CppSQLite3Query(db_, statement, true, true);
    if (rc == SQLITE_ROW) return CppSQLite3Query(db_, statement, false, true);
    const int finalized = sqlite3_finalize(statement);
    if (finalized != SQLITE_SCHEMA) throw CppSQLite3Exception(finalized, sqlite3_errmsg(db_));
  }
}

int CppSQLite3DB::SqlScalar(const std::string& sql) {
  CppSQLite3Query query = SqlQuery(sql);
  if (query.AtEnd() || query.ColumnCount() < 1)
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid scalar query");
  // Read like C's atoi: blanks, a sign, then the leading digits.
  const std::string text = query.ColumnText(0);
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 0xFFFFFFFFll) break;
  }
  return static_cast<int>(negative ? -value : value);
}

bool CppSQLite3DB::TableExists(std::string_view table) {
  CheckOpen();
  // The name is bound, not spliced, so any text can be asked about.
  CppSQLite3Statement st(db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?1;");
  st.Bind(1, table);
  return st.Step() && st.ColumnInt(0) > 0;
}

void CppSQLite3DB::Execute(std::string_view sql) {
  CheckOpen();
  CppSQLite3Statement(db_, sql).Execute();
}

StatementScope CppSQLite3DB::Cached(std::string_view sql) {
  CheckOpen();
  auto found = cache_.find(sql);
  if (found == cache_.end()) {
    auto statement = std::make_unique<CppSQLite3Statement>(db_, sql, true);
    found = cache_.emplace(std::string(sql), std::move(statement)).first;
  }
  return StatementScope(*found->second);
}

void CppSQLite3DB::ClearStatementCache() {
  // A statement still held by a scope stays until the scope is done with it.
  std::erase_if(cache_, [](const auto& entry) { return !entry.second->InUse(); });
}

namespace {

// Copies `from` into `to` whole; SQLITE_OK or the failure's code, with its text in `error`.
int CopyDatabase(sqlite3* from, sqlite3* to, std::string& error) {
  sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main");
  if (!backup) {
    error = sqlite3_errmsg(to);
    return sqlite3_errcode(to);
  }
  int rc = sqlite3_backup_step(backup, -1);
  const int finished = sqlite3_backup_finish(backup);
  if (rc == SQLITE_DONE) rc = finished;
  if (rc != SQLITE_OK) error = sqlite3_errstr(rc);
  return rc;
}

}  // namespace

void CppSQLite3DB::CopyTo(const std::string& target) {
  CheckOpen();
  // Read through a connection of its own: SQLite copies nothing from a connection that holds
  // the write lock, and while this one holds its lock nobody else changes the file.
  const char* file = sqlite3_db_filename(db_, "main");
  sqlite3* source = nullptr;
  sqlite3* copy = nullptr;
  int rc = sqlite3_open_v2(file ? file : "", &source, SQLITE_OPEN_READONLY, nullptr);
  std::string error = source ? sqlite3_errmsg(source) : "out of memory";
  if (rc == SQLITE_OK) {
    rc =
        sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    error = copy ? sqlite3_errmsg(copy) : "out of memory";
  }
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(source, busy_timeout_ms_);
    sqlite3_busy_timeout(copy, busy_timeout_ms_);
    rc = CopyDatabase(source, copy, error);
  }
  sqlite3_close(source);
  if (sqlite3_close(copy) != SQLITE_OK && rc == SQLITE_OK) {
    rc = SQLITE_IOERR;
    error = "the copy could not be closed";
  }
  if (rc == SQLITE_OK) return;
  platform::RemoveFile(target);
  platform::RemoveFile(target + "-journal");
  throw CppSQLite3Exception(rc, "copy to \"" + target + "\": " + error);
}

void CppSQLite3DB::CopyFrom(const std::string& source) {
  CheckOpen();
  sqlite3* original = nullptr;
  int rc = sqlite3_open_v2(source.c_str(), &original, SQLITE_OPEN_READONLY, nullptr);
  std::string error = original ? sqlite3_errmsg(original) : "out of memory";
  if (rc == SQLITE_OK) {
    sqlite3_busy_timeout(original, busy_timeout_ms_);
    rc = CopyDatabase(original, db_, error);
  }
  sqlite3_close(original);
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, "copy of \"" + source + "\": " + error);
  ClearStatementCache();
}

int64_t CppSQLite3DB::DataVersion() {
  auto st = Cached("PRAGMA data_version;");
  return st->Step() ? st->ColumnInt64(0) : 0;
}

bool CppSQLite3DB::InTransaction() const { return db_ && sqlite3_get_autocommit(db_) == 0; }

bool CppSQLite3DB::IsReadOnly() const { return db_ && sqlite3_db_readonly(db_, "main") == 1; }

int64_t CppSQLite3DB::LastInsertId() const {
  CheckOpen();
  return sqlite3_last_insert_rowid(db_);
}

int CppSQLite3DB::Changes() const {
  CheckOpen();
  return sqlite3_changes(db_);
}

}  // namespace linnet
