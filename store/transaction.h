// Transactions held by a scope.
//
// Transaction: begun by the constructor, rolled back by the destructor unless Commit ran. The
// destructor never throws, so a failing statement inside the scope leaves the database as it was
// before the scope and leaves no transaction open. Scopes nest: inside an open transaction a
// Transaction is a savepoint, so a store operation that runs in its own transaction can also run
// as one step of a larger one (an import of many contacts), whose rollback then undoes it too.
//
// ReadScope: several queries that read under one lock. Outside a transaction every statement
// takes and drops the file lock on its own; a scope takes it once. Inside a transaction it does
// nothing. Only for reads.
#pragma once

#include <string>

namespace linnet {

class CppSQLite3DB;

class Transaction {
 public:
  enum Kind {
    kImmediate,  // takes the write lock at once (waiting up to the busy time-out)
    kDeferred,   // locks only when a statement needs it, so a read-only file stays usable
  };
  explicit Transaction(CppSQLite3DB& db, Kind kind = kImmediate);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  // Raises when the commit fails; the destructor then rolls back.
  void Commit();

 private:
  CppSQLite3DB& db_;
  int depth_ = 0;  // savepoint depth; 0 for the outermost transaction
  bool open_ = false;
};

class ReadScope {
 public:
  explicit ReadScope(CppSQLite3DB& db);
  ReadScope(const ReadScope&) = delete;
  ReadScope& operator=(const ReadScope&) = delete;
  ~ReadScope();

 private:
  CppSQLite3DB& db_;
  bool open_ = false;
};

}  // namespace linnet
