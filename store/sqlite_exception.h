// The one failure type of the store: every SQLite error, and the access layer's own misuse
// errors (code CPPSQLITE_ERROR), travel as a CppSQLite3Exception up to the exception barrier
// of the exported functions.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace linnet {

// Code of the access layer's own errors ("Database not open" and the like).
inline constexpr int CPPSQLITE_ERROR = 1000;

class CppSQLite3Exception : public std::exception {
 public:
  // `detail` is the text after the code; the message is "<code name>[<code>]: <detail>".
  CppSQLite3Exception(int code, std::string_view detail);
  ~CppSQLite3Exception() override = default;

  int Code() const { return code_; }
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

  // SQLite's name of a primary result code ("SQLITE_BUSY"), "CPPSQLITE_ERROR" for 1000 and
  // "UNKNOWN_ERROR" for anything else.
  static const char* ErrorCodeName(int code);

 private:
  int code_;
  std::string message_;
};

// An upgrade of an older file that did not happen: the file is as it was. `BackupFailed` when
// the backup copy could not be made (and so the upgrade was not begun).
class TUpgradeFailed : public CppSQLite3Exception {
 public:
  TUpgradeFailed(const CppSQLite3Exception& cause, bool backup_failed)
      : CppSQLite3Exception(cause), backup_failed_(backup_failed) {}
  bool BackupFailed() const { return backup_failed_; }

 private:
  bool backup_failed_;
};

}  // namespace linnet
