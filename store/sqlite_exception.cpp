/*
 * Builds the message of a store error once, in the constructor, so that what() and Message() only
 * hand out the stored text. The name in front comes from a table indexed by the code itself or,
 * outside the table, from a switch.
 */
#include "store/sqlite_exception.h"

namespace linnet {

CppSQLite3Exception::CppSQLite3Exception(int code, std::string_view detail) : code_(code) {
  message_ = ErrorCodeName(code);
  message_ += '[';
  message_ += std::to_string(code);
  message_ += "]: ";
  message_ += detail;
}

const char* CppSQLite3Exception::ErrorCodeName(int code) {
  // Primary result codes 0..25 in SQLite's numbering.
  static const char* const kNames[] = {
      "SQLITE_OK",       "SQLITE_ERROR",     "SQLITE_INTERNAL", "SQLITE_PERM",
      "SQLITE_ABORT",    "SQLITE_BUSY",      "SQLITE_LOCKED",   "SQLITE_NOMEM",
      "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",    "SQLITE_CORRUPT",
      "SQLITE_NOTFOUND", "SQLITE_FULL",      "SQLITE_CANTOPEN", "SQLITE_PROTOCOL",
      "SQLITE_EMPTY",    "SQLITE_SCHEMA",    "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT",
      "SQLITE_MISMATCH", "SQLITE_MISUSE",    "SQLITE_NOLFS",    "SQLITE_AUTH",
      "SQLITE_FORMAT",   "SQLITE_RANGE"};
  // The order of the names must therefore stay as it is. An extended code such as 261 (5 + 256)
  // lies past the table and gives "UNKNOWN_ERROR"; only the primary code 5 gives "SQLITE_BUSY".
  if (code >= 0 && code < static_cast<int>(std::size(kNames))) return kNames[code];
  switch (code) {
    case 100:
      return "SQLITE_ROW";
    case 101:
      return "SQLITE_DONE";
    case CPPSQLITE_ERROR:
      return "CPPSQLITE_ERROR";
    default:
      return "UNKNOWN_ERROR";
  }
}

}  // namespace linnet
