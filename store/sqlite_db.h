// One SQLite connection: opening and closing the file, running statements given as text, and
// a cache of prepared statements for the store's hot paths.
//
// Two ways to run SQL:
//  - SqlExecute / SqlQuery / SqlScalar take a whole statement as text. SqlExecute keeps the
//    classic contract: a failing step raises, but a database still busy after the time-out
//    comes back as the result 5 (SQLITE_BUSY) without raising.
//  - Execute and the prepared statements (Cached, CppSQLite3Statement) raise on every
//    failure, busy included; the store writes through these, so no change is ever lost
//    silently.
// Texts are UTF-8. Not thread-safe: one caller at a time, as the plugin calls the store.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "store/sqlite_query.h"
#include "store/sqlite_statement.h"

struct sqlite3;

namespace linnet {

inline constexpr int kDefaultBusyTimeoutMs = 60000;

class CppSQLite3DB {
 public:
  CppSQLite3DB() = default;
  CppSQLite3DB(const CppSQLite3DB&) = delete;
  CppSQLite3DB& operator=(const CppSQLite3DB&) = delete;
  // Closes the connection; never throws.
  virtual ~CppSQLite3DB();

  // Opens or creates the file (UTF-8 name; SQLite's Windows layer widens it, so folders with
  // any characters work) and applies the busy time-out.
  void Open(const std::string& file_name);
  // Finalises the cached statements and closes; raises when SQLite refuses (an unfinished
  // query still open).
  void Close();
  bool IsOpen() const { return db_ != nullptr; }
  void CheckOpen() const;  // raises (CPPSQLITE_ERROR, "Database not open")

  void SetBusyTimeout(int milliseconds);
  int BusyTimeout() const { return busy_timeout_ms_; }

  int SqlExecute(const std::string& sql);
  CppSQLite3Query SqlQuery(const std::string& sql);
  // The first column of the first row read as a decimal integer (leading digits, 0 when
  // there are none); raises (CPPSQLITE_ERROR, "Invalid scalar query") when there is no row
  // or no column.
  int SqlScalar(const std::string& sql);
  bool TableExists(std::string_view table);

  // Runs one statement that returns no rows; raises on every failure.
  void Execute(std::string_view sql);
  // A prepared statement kept for the life of the connection, found by its exact text.
  // The scope resets it when it ends. Raises when the statement is already in use by an
  // enclosing scope (a programming error).
  StatementScope Cached(std::string_view sql);
  // Forgets every cached statement that no scope holds (after the custom field columns
  // change).
  void ClearStatementCache();
  // How many transactions of this connection were rolled back, by ROLLBACK or by SQLite itself
  // after an error (a savepoint rolled back to is not counted). What was read inside such a
  // transaction may no longer be in the file.
  uint64_t Rollbacks() const { return rollbacks_; }

  // Copies the whole database into the file `target` with SQLite's backup API, replacing it;
  // inside a transaction of this connection the copy is what that transaction sees, and its lock
  // keeps other connections from changing the file meanwhile. On failure the target is removed
  // and CppSQLite3Exception raised.
  void CopyTo(const std::string& target);
  // Replaces this connection's database (an in-memory one, say) with a copy of the file
  // `source`, opened read-only. Raises on failure.
  void CopyFrom(const std::string& source);

  // SQLite's data version of the file: it changes when another connection (another process, a
  // second window of the host) commits a change, never for this connection's own changes. It
  // takes the file's shared lock for a moment outside a transaction.
  int64_t DataVersion();

  bool InTransaction() const;
  // True when SQLite could open the file for reading only.
  bool IsReadOnly() const;
  int64_t LastInsertId() const;
  int Changes() const;
  sqlite3* Handle() const { return db_; }

 private:
  friend class Transaction;
  sqlite3_stmt* Prepare(const std::string& sql);

  sqlite3* db_ = nullptr;
  int busy_timeout_ms_ = kDefaultBusyTimeoutMs;
  int savepoint_depth_ = 0;  // savepoints open inside the current transaction
  uint64_t rollbacks_ = 0;
  // Looked up by the statement text without building a string for it. The hash reads the
  // text's length and at most 64 bytes at each end, where the store's statements differ (the
  // import runs a few statements of hundreds of bytes for every card); texts of one hash are
  // still compared whole.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const {
      constexpr size_t kEnd = 64;
      if (text.size() <= 2 * kEnd) return std::hash<std::string_view>{}(text);
      return std::hash<std::string_view>{}(text.substr(0, kEnd)) ^
             (std::hash<std::string_view>{}(text.substr(text.size() - kEnd)) * 31) ^ text.size();
    }
  };
  std::unordered_map<std::string, std::unique_ptr<CppSQLite3Statement>, TextHash, std::equal_to<>>
      cache_;
};

}  // namespace linnet
