/*
 * Reads the rows of a statement whose first step has already been made, so the first row can be
 * read before any call of Next. Accessors pass through CheckStatement or CheckIndex, and a missing
 * statement pointer is the mark of a query that is finished, moved from or failed. The connection
 * is kept only to fetch error texts.
 */
#include "store/sqlite_query.h"

#include <sqlite3.h>

#include <utility>

#include "store/sqlite_exception.h"

namespace linnet {

CppSQLite3Query::CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool at_end,
                                 bool owns_statement)
    : db_(db),
      statement_(statement),
      at_end_(at_end),
      column_count_(statement ? sqlite3_column_count(statement) : 0),
      owns_statement_(owns_statement) {}

// The source is left without a statement, so its destructor finalises nothing and its later reads
// raise.
CppSQLite3Query::CppSQLite3Query(CppSQLite3Query&& other) noexcept
    : db_(other.db_),
      statement_(std::exchange(other.statement_, nullptr)),
      at_end_(std::exchange(other.at_end_, true)),
      column_count_(std::exchange(other.column_count_, 0)),
      owns_statement_(std::exchange(other.owns_statement_, false)) {}

CppSQLite3Query& CppSQLite3Query::operator=(CppSQLite3Query&& other) noexcept {
  // Without this test a self-assignment would finalise the very statement it is about to keep.
  if (this != &other) {
    FinishQuietly();
    db_ = other.db_;
    statement_ = std::exchange(other.statement_, nullptr);
    at_end_ = std::exchange(other.at_end_, true);
    column_count_ = std::exchange(other.column_count_, 0);
    owns_statement_ = std::exchange(other.owns_statement_, false);
  }
  return *this;
}

CppSQLite3Query::~CppSQLite3Query() { FinishQuietly(); }

// Drops the result of the finalise, which may only repeat the error of an earlier step, because
// destructors and the noexcept move cannot raise. A statement that is not owned is merely
// forgotten.
void CppSQLite3Query::FinishQuietly() noexcept {
  if (statement_ && owns_statement_) sqlite3_finalize(statement_);
  statement_ = nullptr;
}

void CppSQLite3Query::CheckStatement() const {
  if (!statement_) throw CppSQLite3Exception(CPPSQLITE_ERROR, "Null Virtual Machine pointer");
}

void CppSQLite3Query::CheckIndex(int i) const {
  CheckStatement();
  if (i < 0 || i > column_count_ - 1)
    throw CppSQLite3Exception(CPPSQLITE_ERROR, "Invalid field index requested");
}

int CppSQLite3Query::ColumnCount() const {
  CheckStatement();
  return column_count_;
}

std::string CppSQLite3Query::ColumnText(int i) const {
  CheckIndex(i);
  // The text is fetched before its size because the fetch may convert the value to UTF-8 and so
  // change the byte count. Using the size keeps zero bytes inside the text.
  const auto* text = sqlite3_column_text(statement_, i);
  if (!text) return {};
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement_, i)));
}

std::string CppSQLite3Query::ColumnName(int i) const {
  CheckIndex(i);
  const char* name = sqlite3_column_name(statement_, i);
  return name ? name : "";
}

std::string CppSQLite3Query::ColumnDeclType(int i) const {
  CheckIndex(i);
  const char* type = sqlite3_column_decltype(statement_, i);
  return type ? type : "";
}

int CppSQLite3Query::ColumnType(int i) const {
  CheckIndex(i);
  return sqlite3_column_type(statement_, i);
}

int CppSQLite3Query::IntOr(int i, int if_null) const {
  // SQLite itself reads NULL as 0, so the type has to be asked first to tell the two apart;
  // ColumnType also checks the index.
  if (ColumnType(i) == kSqlNull) return if_null;
  return sqlite3_column_int(statement_, i);
}

double CppSQLite3Query::RealOr(int i, double if_null) const {
  if (ColumnType(i) == kSqlNull) return if_null;
  return sqlite3_column_double(statement_, i);
}

std::string CppSQLite3Query::TextOr(int i, std::string_view if_null) const {
  if (ColumnType(i) == kSqlNull) return std::string(if_null);
  return ColumnText(i);
}

bool CppSQLite3Query::IsNull(int i) const { return ColumnType(i) == kSqlNull; }

bool CppSQLite3Query::AtEnd() const {
  CheckStatement();
  return at_end_;
}

// Call it only while AtEnd is false: nothing sets at_end_ back, and stepping a finished statement
// can start it again.
void CppSQLite3Query::Next() {
  CheckStatement();
  const int rc = sqlite3_step(statement_);
  if (rc == SQLITE_DONE) {
    at_end_ = true;
  } else if (rc != SQLITE_ROW) {
    // A statement from the older prepare call gives its specific code only when finalised, so that
    // comes before the error text is read. Clearing the pointer keeps the destructor from
    // finalising twice.
    const int finalized = sqlite3_finalize(statement_);
    statement_ = nullptr;
    throw CppSQLite3Exception(finalized, sqlite3_errmsg(db_));
  }
}

void CppSQLite3Query::Finish() {
  if (!statement_ || !owns_statement_) return;
  const int rc = sqlite3_finalize(statement_);
  // Cleared before the raise, so a second Finish does nothing even after a failure.
  statement_ = nullptr;
  if (rc != SQLITE_OK) throw CppSQLite3Exception(rc, sqlite3_errmsg(db_));
}

}  // namespace linnet
