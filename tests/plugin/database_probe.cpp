/*
 * Reads and changes phone book files through short-lived SQLite connections and returns what it
 * finds, errors included, as text that tests can compare. Each public function opens a Connection
 * of its own, runs its SQL on it and closes it on return. The first error sticks: after it the
 * connection runs nothing more, so callers ask for error() once, at the end. They must do so
 * before using their output, which may be incomplete after a failure.
 */
#include "tests/plugin/database_probe.h"

#include <sqlite3.h>

#include <functional>
#include <vector>

namespace linnet::testing {
namespace {

// One connection of the probe's own, through the system's file layer.
class Connection {
 public:
  // SQLite usually returns a handle even when opening fails; it carries the message and still has
  // to be closed, which the destructor does. The file layer is named explicitly, so another one
  // registered as the default in this process is not used.
  Connection(const std::filesystem::path& file, int flags) {
    if (sqlite3_open_v2(file.c_str(), &db_, flags, "unix") != SQLITE_OK)
      error_ = db_ ? sqlite3_errmsg(db_) : "cannot open";
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Runs `sql` and hands every row to `row`; false (and the error kept) when it fails.
  bool EachRow(const std::string& sql, const std::function<void(sqlite3_stmt*)>& row) {
    if (!error_.empty()) return false;
    sqlite3_stmt* statement = nullptr;
    // Prepares only the first statement in `sql`; text with several statements has to go through
    // Execute.
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      int rc;
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
      // The loop ends at anything that is not a row, and only SQLITE_DONE means that all rows were
      // read.
      if (rc != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
    } else {
      error_ = sqlite3_errmsg(db_);
    }
    // Comes after the error text was fetched, since finalizing may change it. A statement that
    // failed to prepare is null, which is allowed here.
    sqlite3_finalize(statement);
    return error_.empty();
  }
  bool Execute(const std::string& sql) {
    if (!error_.empty()) return false;
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
      error_ = message ? message : sqlite3_errmsg(db_);
    // The message is allocated by SQLite and has to be released by it, after the copy into error_;
    // null is fine.
    sqlite3_free(message);
    return error_.empty();
  }
  const std::string& error() const { return error_; }

 private:
  sqlite3* db_ = nullptr;
  std::string error_;
};

// A NULL column reads as "<null>", so it differs from an empty text. The text is fetched before
// its length, because the conversion to text can change the number of bytes.
std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  if (!text) return "<null>";
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

bool IsTime(const std::string& column) { return column == "DateTime" || column == "DateTimeMod"; }

}  // namespace

std::string IntegrityCheck(const std::filesystem::path& file) {
  Connection db(file, SQLITE_OPEN_READONLY);
  std::string result;
  db.EachRow("PRAGMA integrity_check;",
             [&](sqlite3_stmt* st) { result += (result.empty() ? "" : "; ") + Text(st, 0); });
  return db.error().empty() ? result : db.error();
}

std::string Snapshot(const std::filesystem::path& file) {
  // Read-write: a transaction that the module's connection left behind in its journal is
  // rolled back, as the next program to open the file would.
  Connection db(file, SQLITE_OPEN_READWRITE);
  std::string out;
  std::vector<std::string> tables;
  // Table names are collected first and their rows read afterwards, one query after another. The
  // fixed order makes snapshots of two files comparable.
  db.EachRow("SELECT type,name,sql FROM sqlite_master ORDER BY type,name;", [&](sqlite3_stmt* st) {
    out += Text(st, 0) + " " + Text(st, 1) + ": " + Text(st, 2) + "\n";
    if (Text(st, 0) == "table") tables.push_back(Text(st, 1));
  });
  for (const std::string& table : tables) {
    out += "-- " + table + "\n";
    // Sorting by rowid gives a stable order, but it requires that each table has one. A row of 1,
    // NULL and "Work" becomes "1|<null>|Work|".
    db.EachRow("SELECT * FROM \"" + table + "\" ORDER BY rowid;", [&](sqlite3_stmt* st) {
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        if (IsTime(sqlite3_column_name(st, i))) continue;
        out += Text(st, i) + "|";
      }
      out += "\n";
    });
  }
  return db.error().empty() ? out : "error: " + db.error();
}

std::string ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
  // Creates the file when it does not exist, unlike the other functions.
  Connection db(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  db.Execute(sql);
  return db.error();
}

std::set<std::string> Contacts(const std::filesystem::path& file) {
  Connection db(file, SQLITE_OPEN_READWRITE);
  std::set<std::string> contacts;
  // The join leaves out Structure rows without a PhoneBook row.
  db.EachRow(
      "SELECT s.ID,s.ParentID,s.Name,p.FirstName,p.LastName FROM Structure s "
      "JOIN PhoneBook p ON p.StructureID=s.ID;",
      [&](sqlite3_stmt* st) {
        std::string line;
        for (int i = 0; i < 5; ++i) line += Text(st, i) + "|";
        contacts.insert(line);
      });
  // An error becomes a line of the set, so a failed read cannot pass for a file without contacts.
  if (!db.error().empty()) contacts.insert("error: " + db.error());
  return contacts;
}

}  // namespace linnet::testing
