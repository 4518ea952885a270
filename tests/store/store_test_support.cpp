/*
 * Helpers that give tests a private folder and direct access to SQLite files, bypassing the
 * wrapper under test. Each raw call opens its own connection and closes it before returning, so it
 * leaves no lock behind. Failures are reported to the running test and the helper returns,
 * empty-handed where it has a result.
 */
#include "store_test_support.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>

namespace linnet::testing {
namespace fs = std::filesystem;

namespace {

fs::path Utf8Path(const std::string& text) {
  // Going through char8_t makes the path read the bytes as UTF-8, whatever the platform's narrow
  // encoding is.
  return fs::path(std::u8string(text.begin(), text.end()));
}

std::string Utf8String(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

sqlite3* OpenRaw(const std::string& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db);
    // SQLite usually hands out a connection even when opening fails. It must be closed, but only
    // after its error text has been read.
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

}  // namespace

TempDir::TempDir(const std::string& leaf) {
  static std::atomic<int> counter{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process ID and counter keep parallel runs and several folders within one test apart. No test
  // info exists outside a running test, hence the "x".
  std::string name = "linnet-store-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++counter) + "-" + (info ? info->name() : "x");
  fs::path dir = fs::temp_directory_path() / name;
  if (!leaf.empty()) dir /= Utf8Path(leaf);
  fs::remove_all(dir);
  fs::create_directories(dir);
  path_ = Utf8String(dir);
}

TempDir::~TempDir() {
  // With an error code the removal doesn't throw, which a destructor must not do.
  std::error_code ec;
  fs::path dir = Utf8Path(path_);
  // Remove the test's own top folder, also when a leaf folder was asked for.
  while (dir.has_parent_path() && dir.parent_path() != fs::temp_directory_path())
    dir = dir.parent_path();
  fs::remove_all(dir, ec);
}

std::vector<std::string> TempDir::FileNames() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Utf8Path(path_)))
    names.push_back(Utf8String(entry.path().filename()));
  // Directory iteration has no fixed order, and tests compare the whole list.
  std::sort(names.begin(), names.end());
  return names;
}

void RawSql(const std::string& file, const std::string& sql) {
  sqlite3* db = OpenRaw(file);
  if (!db) return;
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
    ADD_FAILURE() << "raw SQL failed: " << (error ? error : "?") << "\n" << sql;
  sqlite3_free(error);
  sqlite3_close(db);
}

Rows RawQuery(const std::string& file, const std::string& sql) {
  Rows rows;
  sqlite3* db = OpenRaw(file);
  if (!db) return rows;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "raw query failed: " << sqlite3_errmsg(db) << "\n" << sql;
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const auto* text = sqlite3_column_text(st, i);
        // NULL becomes a visible marker, so tests can tell it from an empty text.
        row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
      }
      rows.push_back(std::move(row));
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

std::vector<std::string> RawColumns(const std::string& file, const std::string& table) {
  std::vector<std::string> columns;
  // In the rows of table_info, column 1 is the name and column 2 the declared type.
  for (const auto& row : RawQuery(file, "PRAGMA table_info(" + table + ");"))
    columns.push_back(row[1] + " " + row[2]);
  return columns;
}

}  // namespace linnet::testing
