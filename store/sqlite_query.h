// The result of one statement run through CppSQLite3DB::SqlQuery, read row by row:
//
//   for (auto q = db.SqlQuery("SELECT ..."); !q.AtEnd(); q.Next()) use(q.TextOr(0));
//
// Column texts are UTF-8. A query owns its statement and finalises it when finished, moved
// over or destroyed; it must not outlive the connection that made it. Every operation on a
// query without a statement raises (CPPSQLITE_ERROR, "Null Virtual Machine pointer").
#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace linnet {

// Storage classes as ColumnType reports them (SQLite's numbering).
inline constexpr int kSqlInteger = 1;
inline constexpr int kSqlFloat = 2;
inline constexpr int kSqlText = 3;
inline constexpr int kSqlBlob = 4;
inline constexpr int kSqlNull = 5;

class CppSQLite3Query {
 public:
  CppSQLite3Query() = default;
  // Takes the statement; `at_end` tells whether the first step found no row.
  CppSQLite3Query(sqlite3* db, sqlite3_stmt* statement, bool at_end, bool owns_statement);
  CppSQLite3Query(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query& operator=(CppSQLite3Query&& other) noexcept;
  CppSQLite3Query(const CppSQLite3Query&) = delete;
  CppSQLite3Query& operator=(const CppSQLite3Query&) = delete;
  virtual ~CppSQLite3Query();

  int ColumnCount() const;
  // Index checks raise (CPPSQLITE_ERROR, "Invalid field index requested").
  std::string ColumnText(int i) const;
  std::string ColumnName(int i) const;
  // The declared type as written in the table definition; empty for an expression.
  std::string ColumnDeclType(int i) const;
  int ColumnType(int i) const;  // kSqlInteger ... kSqlNull

  // The column's value, or `if_null` when the column is NULL.
  int IntOr(int i, int if_null = 0) const;
  double RealOr(int i, double if_null = 0.0) const;
  std::string TextOr(int i, std::string_view if_null = {}) const;
  bool IsNull(int i) const;

  bool AtEnd() const;
  void Next();
  void Finish();

 private:
  void CheckStatement() const;
  void CheckIndex(int i) const;
  void FinishQuietly() noexcept;

  sqlite3* db_ = nullptr;
  sqlite3_stmt* statement_ = nullptr;
  bool at_end_ = true;
  int column_count_ = 0;
  bool owns_statement_ = false;
};

}  // namespace linnet
