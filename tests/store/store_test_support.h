// Helpers of the store tests: a temporary folder per test and raw SQL on a second connection,
// so that fixtures are built and checked without going through the code under test.
#pragma once

#include <string>
#include <vector>

namespace linnet::testing {

// A fresh folder, removed with its contents when the object goes.
class TempDir {
 public:
  explicit TempDir(const std::string& leaf = "");
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Names of the files in the folder, sorted.
  std::vector<std::string> FileNames() const;

 private:
  std::string path_;
};

using Rows = std::vector<std::vector<std::string>>;

// Runs SQL (several statements allowed) on its own connection; fails the test on error.
void RawSql(const std::string& file, const std::string& sql);
// Every row of a query as texts; NULL reads as "<null>".
Rows RawQuery(const std::string& file, const std::string& sql);
// "name type" of each column of a table, from PRAGMA table_info.
std::vector<std::string> RawColumns(const std::string& file, const std::string& table);

}  // namespace linnet::testing
