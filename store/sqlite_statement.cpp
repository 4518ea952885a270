/*
 * Runs one SQL statement through SQLite's C interface and turns failed prepares, binds and steps
 * into exceptions. Values are bound, rows are stepped through and read, and a reset readies the
 * statement for the next values; SQLite refuses a bind between a step and that reset. A scope
 * claims a statement kept for reuse and hands it back reset.
 */
#include "store/sqlite_statement.h"

#include <sqlite3.h>

#include "store/sqlite_exception.h"

namespace linnet {

CppSQLite3Statement::CppSQLite3Statement(sqlite3* db, std::string_view sql, bool persistent)
    : db_(db) {
  if (!db_) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Database not open");
  const int rc =
      sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                         persistent ? SQLITE_PREPARE_PERSISTENT : 0, &statement_, nullptr);
  if (rc != SQLITE_OK) {
    // No destructor runs for an object whose constructor throws, so the handle is released here.
    sqlite3_finalize(statement_);
    statement_ = nullptr;
    Raise(rc);
  }
  // A text of blanks or comments alone prepares without an error but yields no statement.
  if (!statement_) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Empty statement");
}

CppSQLite3Statement::~CppSQLite3Statement() { sqlite3_finalize(statement_); }

void CppSQLite3Statement::Raise(int code) const {
  // The low byte of an extended code is its primary code: 2067, a broken UNIQUE constraint,
  // becomes 19, SQLITE_CONSTRAINT.
  throw CppSQLite3Exception(code & 0xff, sqlite3_errmsg(db_));
}

void CppSQLite3Statement::CheckBind(int rc) const {
  if (rc != SQLITE_OK) Raise(rc);
}

void CppSQLite3Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller may pass a
  // temporary.
  CheckBind(
      sqlite3_bind_text64(Dirty(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void CppSQLite3Statement::BindInPlace(int index, std::string_view text) {
  CheckBind(
      sqlite3_bind_text64(Dirty(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void CppSQLite3Statement::Bind(int index, int value) {
  CheckBind(sqlite3_bind_int(Dirty(), index, value));
}

void CppSQLite3Statement::Bind(int index, int64_t value) {
  CheckBind(sqlite3_bind_int64(Dirty(), index, value));
}

void CppSQLite3Statement::Bind(int index, double value) {
  CheckBind(sqlite3_bind_double(Dirty(), index, value));
}

void CppSQLite3Statement::BindNull(int index) { CheckBind(sqlite3_bind_null(Dirty(), index)); }

void CppSQLite3Statement::BindOptional(int index, bool present, double value) {
  if (present)
    Bind(index, value);
  else
    BindNull(index);
}

bool CppSQLite3Statement::Step() {
  const int rc = sqlite3_step(Dirty());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // Take the text before the reset, which would replace it.
  CppSQLite3Exception error(rc & 0xff, sqlite3_errmsg(db_));
  // Ends the failed run but keeps the bindings. clean_ stays false, so a later Reset still clears
  // them.
  sqlite3_reset(statement_);
  throw error;
}

void CppSQLite3Statement::Execute() {
  // When Step throws, the Reset below is skipped and the bindings stay until the next one.
  while (Step()) {
  }
  Reset();
}

void CppSQLite3Statement::Reset() noexcept {
  // A scope resets its statement when it takes it and when it ends, and Execute in between: the
  // reset and clearing of every binding of a statement of many parameters, done once.
  if (clean_) return;
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  clean_ = true;
}

int CppSQLite3Statement::ColumnCount() const { return sqlite3_column_count(statement_); }

bool CppSQLite3Statement::IsNull(int i) const {
  return sqlite3_column_type(statement_, i) == SQLITE_NULL;
}

int CppSQLite3Statement::ColumnInt(int i) const { return sqlite3_column_int(statement_, i); }

int64_t CppSQLite3Statement::ColumnInt64(int i) const {
  return sqlite3_column_int64(statement_, i);
}

double CppSQLite3Statement::ColumnDouble(int i) const {
  return sqlite3_column_double(statement_, i);
}

std::string CppSQLite3Statement::ColumnText(int i) const {
  // The order matters: this call may convert the value to text, and the byte count taken
  // afterwards belongs to that text. Using the count keeps zero bytes inside the value.
  const auto* text = sqlite3_column_text(statement_, i);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement_, i)));
}

std::string CppSQLite3Statement::ColumnName(int i) const {
  const char* name = sqlite3_column_name(statement_, i);
  return name ? name : "";
}

std::string CppSQLite3Statement::ColumnDeclType(int i) const {
  const char* type = sqlite3_column_decltype(statement_, i);
  return type ? type : "";
}

StatementScope::StatementScope(CppSQLite3Statement& statement) : statement_(statement) {
  // Thrown before in_use_ is touched, and a scope that failed to construct has no destructor call,
  // so the enclosing scope keeps its claim and its current row.
  if (statement_.in_use_) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Statement already in use");
  statement_.in_use_ = true;
  statement_.Reset();
}

StatementScope::~StatementScope() {
  statement_.Reset();
  statement_.in_use_ = false;
}

}  // namespace linnet
