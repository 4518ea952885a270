// A prepared statement with bound parameters, for statements that run often or carry values
// from outside: values are always bound ("?1"), never spliced into the text.
//
//   CppSQLite3Statement st(db, "SELECT ID FROM Structure WHERE ParentID=?1 AND Name=?2;");
//   st.Bind(1, parent);
//   st.Bind(2, name);
//   while (st.Step()) ... st.ColumnInt(0) ...
//   st.Reset();  // ready for the next values
//
// Every failure, SQLITE_BUSY included, raises CppSQLite3Exception with SQLite's code and text.
// A statement must be finalised before its connection closes (its destructor does it).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace linnet {

class CppSQLite3Statement {
 public:
  // `persistent` hints SQLite that the statement is kept for reuse.
  CppSQLite3Statement(sqlite3* db, std::string_view sql, bool persistent = false);
  CppSQLite3Statement(const CppSQLite3Statement&) = delete;
  CppSQLite3Statement& operator=(const CppSQLite3Statement&) = delete;
  ~CppSQLite3Statement();

  // Parameters count from 1, as in the statement text ("?1").
  void Bind(int index, std::string_view text);
  void Bind(int index, const char* text) { Bind(index, std::string_view(text)); }
  // The same without a copy: SQLite reads the text where it is, so it must stay unchanged until
  // the statement has run and been reset (Execute). For large values, such as a photo.
  void BindInPlace(int index, std::string_view text);
  void Bind(int index, int value);
  void Bind(int index, int64_t value);
  void Bind(int index, double value);
  void BindNull(int index);
  // A real, or NULL when absent.
  void BindOptional(int index, bool present, double value);

  // Steps once: true when a row is current, false when the statement is done.
  bool Step();
  // Steps to the end (for statements that return no rows) and resets.
  void Execute();
  // Makes the statement ready to run again and clears its bindings; never throws (an error
  // of the last step was raised by Step already).
  void Reset() noexcept;

  // Columns of the current row, counted from 0. A NULL text reads as "".
  int ColumnCount() const;
  bool IsNull(int i) const;
  int ColumnInt(int i) const;
  int64_t ColumnInt64(int i) const;
  double ColumnDouble(int i) const;
  std::string ColumnText(int i) const;
  std::string ColumnName(int i) const;
  std::string ColumnDeclType(int i) const;  // empty for an expression

  bool InUse() const { return in_use_; }  // held by a StatementScope

 private:
  friend class StatementScope;
  [[noreturn]] void Raise(int code) const;
  void CheckBind(int rc) const;
  // The statement, about to be bound or stepped: no longer clean.
  sqlite3_stmt* Dirty() {
    clean_ = false;
    return statement_;
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  bool in_use_ = false;
  bool clean_ = true;  // reset, with nothing bound since: Reset has nothing to do
};

// Holds a reused statement for one use and resets it when the scope ends, also when an
// exception leaves it, so that no half-read statement keeps the database locked. Raises when
// the statement is already held by an enclosing scope, which would reset it under its reader.
class StatementScope {
 public:
  explicit StatementScope(CppSQLite3Statement& statement);
  StatementScope(const StatementScope&) = delete;
  StatementScope& operator=(const StatementScope&) = delete;
  ~StatementScope();

  CppSQLite3Statement* operator->() { return &statement_; }
  CppSQLite3Statement& operator*() { return statement_; }

 private:
  CppSQLite3Statement& statement_;
};

}  // namespace linnet
