#include "tests/plugin/database_probe.h"

#include <sqlite3.h>

#include <functional>
#include <vector>

namespace linnet::testing {
namespace {

// Runs `sql` on `file` and hands every row to `row`; the error text, or "" when all went well.
std::string EachRow(const std::filesystem::path& file, int flags, const std::string& sql,
                    const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3* db = nullptr;
  std::string error;
  if (sqlite3_open_v2(file.c_str(), &db, flags, "unix") != SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot open";
  } else {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      error = sqlite3_errmsg(db);
    } else {
      int rc;
      while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
      if (rc != SQLITE_DONE) error = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return error;
}

std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  if (!text) return "<null>";
  return std::string(reinterpret_cast<const char*>(text),
                     static_cast<size_t>(sqlite3_column_bytes(statement, column)));
}

bool IsTime(const std::string& column) { return column == "DateTime" || column == "DateTimeMod"; }

}  // namespace

std::string IntegrityCheck(const std::filesystem::path& file) {
  std::string result;
  const std::string error =
      EachRow(file, SQLITE_OPEN_READONLY, "PRAGMA integrity_check;",
              [&](sqlite3_stmt* st) { result += (result.empty() ? "" : "; ") + Text(st, 0); });
  return error.empty() ? result : error;
}

std::string Snapshot(const std::filesystem::path& file) {
  // Read-write: a transaction that the module's connection left behind in its journal is
  // rolled back, as the next program to open the file would.
  const int flags = SQLITE_OPEN_READWRITE;
  std::string out;
  std::vector<std::string> tables;
  std::string error =
      EachRow(file, flags, "SELECT type,name,sql FROM sqlite_master ORDER BY type,name;",
              [&](sqlite3_stmt* st) {
                out += Text(st, 0) + " " + Text(st, 1) + ": " + Text(st, 2) + "\n";
                if (Text(st, 0) == "table") tables.push_back(Text(st, 1));
              });
  for (const std::string& table : tables) {
    if (!error.empty()) break;
    out += "-- " + table + "\n";
    error = EachRow(file, flags, "SELECT * FROM \"" + table + "\" ORDER BY rowid;",
                    [&](sqlite3_stmt* st) {
                      for (int i = 0; i < sqlite3_column_count(st); ++i) {
                        if (IsTime(sqlite3_column_name(st, i))) continue;
                        out += Text(st, i) + "|";
                      }
                      out += "\n";
                    });
  }
  return error.empty() ? out : "error: " + error;
}

std::string ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  std::string error;
  char* message = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, "unix") !=
      SQLITE_OK) {
    error = db ? sqlite3_errmsg(db) : "cannot open";
  } else if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = message ? message : sqlite3_errmsg(db);
  }
  sqlite3_free(message);
  sqlite3_close(db);
  return error;
}

std::set<std::string> Contacts(const std::filesystem::path& file) {
  std::set<std::string> contacts;
  const std::string error =
      EachRow(file, SQLITE_OPEN_READWRITE,
              "SELECT s.ID,s.ParentID,s.Name,p.FirstName,p.LastName FROM Structure s "
              "JOIN PhoneBook p ON p.StructureID=s.ID;",
              [&](sqlite3_stmt* st) {
                std::string line;
                for (int i = 0; i < 5; ++i) line += Text(st, i) + "|";
                contacts.insert(line);
              });
  if (!error.empty()) contacts.insert("error: " + error);
  return contacts;
}

}  // namespace linnet::testing
