/*
 * Checks the SQLite layer from the exception text up to nested transactions, mostly against a real
 * database file. Failures are expected as exceptions with a code and a message, except that
 * SqlExecute returns the busy code instead of raising. Statements from Cached are held for a scope
 * and come back reset and unbound for the next holder. A Transaction also works by scope: leaving
 * it without Commit undoes its writes, and a nested one can be undone without ending the outer.
 * Locks are provoked by a second connection to the same file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "store/sqlite_db.h"
#include "store/sqlite_exception.h"
#include "store/transaction.h"
#include "store_test_support.h"

namespace linnet {
namespace {

using testing::RawQuery;
using testing::RawSql;
using testing::TempDir;

// Runs `body` and returns the exception it raised; fails the test when it raised none.
template <typename Body>
CppSQLite3Exception Raised(Body&& body) {
  try {
    body();
  } catch (const CppSQLite3Exception& e) {
    // Returned by value, so the caller keeps a copy after the handler ends.
    return e;
  }
  // ADD_FAILURE marks the test as failed but does not leave the function, so a dummy exception
  // with code -1 is still returned.
  ADD_FAILURE() << "no CppSQLite3Exception";
  return CppSQLite3Exception(-1, "none");
}

// Gives each test its own file with one empty table. UNIQUE on Name offers an easy constraint
// failure, and SQLite fills ID when an insert omits it.
class SqliteAccess : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = dir_.File("t.db");
    db_.Open(file_);
    db_.SqlExecute("CREATE TABLE T(ID INTEGER PRIMARY KEY, Name TEXT UNIQUE, Day REAL);");
  }
  // Members are destroyed in reverse order, so db_ goes before the folder object that its file
  // lies in.
  TempDir dir_;
  std::string file_;
  CppSQLite3DB db_;
};

TEST(SqliteException, FormatsCodeNameCodeAndDetail) {
  const CppSQLite3Exception busy(5, "database is locked");
  EXPECT_EQ(busy.Code(), 5);
  EXPECT_EQ(busy.Message(), "SQLITE_BUSY[5]: database is locked");
  EXPECT_STREQ(busy.what(), "SQLITE_BUSY[5]: database is locked");
  EXPECT_EQ(CppSQLite3Exception(1000, "Database not open").Message(),
            "CPPSQLITE_ERROR[1000]: Database not open");
  EXPECT_EQ(CppSQLite3Exception(19, "").Message(), "SQLITE_CONSTRAINT[19]: ");
  const std::exception& base = busy;  // plugin code catches std::exception
  EXPECT_STREQ(base.what(), busy.Message().c_str());
  const CppSQLite3Exception copy = busy;
  EXPECT_EQ(copy.Message(), busy.Message());
}

TEST(SqliteException, NamesEveryResultCode) {
  // The names cover 0 to 25, 100, 101 and 1000; 26, 99 and -1 lie outside them and share one
  // fallback.
  const std::pair<int, const char*> cases[] = {
      {0, "SQLITE_OK"},        {1, "SQLITE_ERROR"},       {2, "SQLITE_INTERNAL"},
      {3, "SQLITE_PERM"},      {4, "SQLITE_ABORT"},       {5, "SQLITE_BUSY"},
      {6, "SQLITE_LOCKED"},    {7, "SQLITE_NOMEM"},       {8, "SQLITE_READONLY"},
      {9, "SQLITE_INTERRUPT"}, {10, "SQLITE_IOERR"},      {11, "SQLITE_CORRUPT"},
      {12, "SQLITE_NOTFOUND"}, {13, "SQLITE_FULL"},       {14, "SQLITE_CANTOPEN"},
      {15, "SQLITE_PROTOCOL"}, {16, "SQLITE_EMPTY"},      {17, "SQLITE_SCHEMA"},
      {18, "SQLITE_TOOBIG"},   {19, "SQLITE_CONSTRAINT"}, {20, "SQLITE_MISMATCH"},
      {21, "SQLITE_MISUSE"},   {22, "SQLITE_NOLFS"},      {23, "SQLITE_AUTH"},
      {24, "SQLITE_FORMAT"},   {25, "SQLITE_RANGE"},      {100, "SQLITE_ROW"},
      {101, "SQLITE_DONE"},    {1000, "CPPSQLITE_ERROR"}, {26, "UNKNOWN_ERROR"},
      {-1, "UNKNOWN_ERROR"},   {99, "UNKNOWN_ERROR"}};
  for (auto [code, name] : cases)
    EXPECT_STREQ(CppSQLite3Exception::ErrorCodeName(code), name) << code;
}

TEST(SqliteDb, EveryOperationOnAClosedConnectionRaisesNotOpen) {
  CppSQLite3DB db;
  // std::function gives lambdas of different types one element type, so one loop can run them all
  // on the unopened connection.
  const std::function<void()> operations[] = {
      [&] { db.SqlExecute("SELECT 1;"); }, [&] { db.SqlQuery("SELECT 1;"); },
      [&] { db.SqlScalar("SELECT 1;"); },  [&] { db.TableExists("T"); },
      [&] { db.Execute("SELECT 1;"); },    [&] { db.Cached("SELECT 1;"); }};
  for (const auto& operation : operations) {
    const auto e = Raised(operation);
    EXPECT_EQ(e.Code(), CPPSQLITE_ERROR);
    EXPECT_EQ(e.Message(), "CPPSQLITE_ERROR[1000]: Database not open");
  }
  db.Close();  // closing a closed connection is harmless
}

TEST(SqliteDb, OpenFailureRaisesWithSqliteText) {
  TempDir dir;
  CppSQLite3DB db;
  // SQLite can create a missing file but not a missing folder, so this open must fail.
  const auto e = Raised([&] { db.Open(dir.File("missing/folder/t.db")); });
  EXPECT_EQ(e.Code(), 14);  // SQLITE_CANTOPEN
  EXPECT_FALSE(db.IsOpen());
}

TEST(SqliteDb, OpensFilesInFoldersWithNonAsciiNames) {
  TempDir dir("Телефон äöü");
  CppSQLite3DB db;
  db.Open(dir.File("Книга.db"));
  db.SqlExecute("CREATE TABLE T(A TEXT);");
  db.Close();
  EXPECT_EQ(dir.FileNames(), std::vector<std::string>{"Книга.db"});
}

TEST_F(SqliteAccess, SyntaxErrorRaisesCodeOneWithSqliteText) {
  const auto e = Raised([&] { db_.SqlExecute("CREATE TABLE;"); });
  EXPECT_EQ(e.Code(), 1);
  EXPECT_NE(e.Message().find("syntax error"), std::string::npos) << e.Message();
  // rfind with position 0 can match only at the start, so this checks a prefix, not mere presence.
  EXPECT_EQ(e.Message().rfind("SQLITE_ERROR[1]: ", 0), 0u) << e.Message();
}

TEST_F(SqliteAccess, ConstraintViolationInExecuteRaisesCodeOne) {
  db_.SqlExecute("INSERT INTO T(Name) VALUES('a');");
  const auto e = Raised([&] { db_.SqlExecute("INSERT INTO T(Name) VALUES('a');"); });
  // SqlExecute gives the general code 1 here, so only the message tells a constraint failure from
  // another SQL error.
  EXPECT_EQ(e.Code(), 1);
  EXPECT_NE(e.Message().find("UNIQUE constraint failed"), std::string::npos) << e.Message();
  // The bound-statement path reports SQLite's specific code.
  const auto specific = Raised([&] { db_.Execute("INSERT INTO T(Name) VALUES('a');"); });
  EXPECT_EQ(specific.Code(), 19);
}

TEST_F(SqliteAccess, ScalarReadsLeadingDigitsAndRefusesEmptyResults) {
  EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 0);
  // Leading blanks and a sign are accepted, and reading stops at the first character after the
  // digits. Text without a number and NULL both give 0, so a caller cannot tell them from a real
  // zero.
  EXPECT_EQ(db_.SqlScalar("SELECT '42abc';"), 42);
  EXPECT_EQ(db_.SqlScalar("SELECT ' -7';"), -7);
  EXPECT_EQ(db_.SqlScalar("SELECT 'none';"), 0);
  EXPECT_EQ(db_.SqlScalar("SELECT NULL;"), 0);
  // The table is empty, so there is no row to read; that raises instead of giving 0.
  const auto e = Raised([&] { db_.SqlScalar("SELECT ID FROM T;"); });
  EXPECT_EQ(e.Message(), "CPPSQLITE_ERROR[1000]: Invalid scalar query");
}

TEST_F(SqliteAccess, TableExistsTakesAnyNameAsData) {
  EXPECT_TRUE(db_.TableExists("T"));
  EXPECT_FALSE(db_.TableExists("t2"));
  // Pasted into the SQL text, this quote would end the literal and make the condition true; the
  // false result shows that the whole string was compared as a name.
  EXPECT_FALSE(db_.TableExists("T' OR '1'='1"));
}

TEST_F(SqliteAccess, QueryWalksRowsAndReadsColumns) {
  db_.SqlExecute("INSERT INTO T VALUES(1, 'O''Brien', 2.5);");
  db_.SqlExecute("INSERT INTO T VALUES(2, NULL, NULL);");
  auto q = db_.SqlQuery("SELECT ID, Name, Day, ID*2 FROM T ORDER BY ID;");
  // SqlQuery already stands on the first row when it returns, so AtEnd is asked before the first
  // Next.
  ASSERT_FALSE(q.AtEnd());
  EXPECT_EQ(q.ColumnCount(), 4);
  EXPECT_EQ(q.ColumnName(1), "Name");
  EXPECT_EQ(q.ColumnDeclType(1), "TEXT");
  EXPECT_EQ(q.ColumnDeclType(3), "");  // an expression has no declared type
  EXPECT_EQ(q.ColumnType(0), kSqlInteger);
  EXPECT_EQ(q.ColumnType(2), kSqlFloat);
  EXPECT_EQ(q.TextOr(1), "O'Brien");
  EXPECT_DOUBLE_EQ(q.RealOr(2), 2.5);
  q.Next();
  ASSERT_FALSE(q.AtEnd());
  EXPECT_TRUE(q.IsNull(1));
  // The type belongs to the value in the current row: this column is declared TEXT, yet it reports
  // null here.
  EXPECT_EQ(q.ColumnType(1), kSqlNull);
  EXPECT_EQ(q.IntOr(1, 0), 0);
  EXPECT_EQ(q.IntOr(2, -9), -9);
  EXPECT_EQ(q.TextOr(1), "");
  EXPECT_DOUBLE_EQ(q.RealOr(2, 0.0), 0.0);
  q.Next();
  EXPECT_TRUE(q.AtEnd());
  // Finish gives up the statement. After it even AtEnd raises, whereas a query that merely ran out
  // of rows answers true.
  q.Finish();
  EXPECT_EQ(Raised([&] { q.AtEnd(); }).Message(),
            "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
}

TEST_F(SqliteAccess, ColumnIndexOutsideTheResultRaises) {
  auto q = db_.SqlQuery("SELECT 1, 2;");
  for (int bad : {-1, 2}) {
    const auto e = Raised([&] { q.ColumnText(bad); });
    EXPECT_EQ(e.Message(), "CPPSQLITE_ERROR[1000]: Invalid field index requested") << bad;
  }
  EXPECT_EQ(q.ColumnText(1), "2");
}

TEST_F(SqliteAccess, MovedQueryLeavesItsSourceWithoutStatement) {
  db_.SqlExecute("INSERT INTO T VALUES(1, 'a', NULL);");
  auto source = db_.SqlQuery("SELECT Name FROM T;");
  // The target already owns a statement, so the move has to replace one, not just fill an empty
  // object.
  CppSQLite3Query target = db_.SqlQuery("SELECT 7;");
  target = std::move(source);
  EXPECT_EQ(target.ColumnText(0), "a");
  EXPECT_EQ(Raised([&] { source.AtEnd(); }).Message(),
            "CPPSQLITE_ERROR[1000]: Null Virtual Machine pointer");
  CppSQLite3Query constructed(std::move(target));
  EXPECT_FALSE(constructed.AtEnd());
  EXPECT_THROW(target.ColumnCount(), CppSQLite3Exception);
  const CppSQLite3Query empty;
  EXPECT_THROW(empty.AtEnd(), CppSQLite3Exception);
}

TEST_F(SqliteAccess, LockedDatabaseReturnsBusyAfterTheTimeout) {
  db_.SetBusyTimeout(50);
  EXPECT_EQ(db_.BusyTimeout(), 50);
  CppSQLite3DB other;
  other.Open(file_);
  other.SqlExecute("BEGIN EXCLUSIVE;");
  const auto start = std::chrono::steady_clock::now();
  // A lock that outlasts the timeout is reported by the return value here, not by an exception, so
  // callers of SqlExecute must look at it; 0 means success.
  EXPECT_EQ(db_.SqlExecute("INSERT INTO T(Name) VALUES('x');"), 5);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(40));
  EXPECT_LT(waited, std::chrono::seconds(5));
  // The store's own path never takes a busy database for success.
  EXPECT_EQ(Raised([&] { db_.Execute("INSERT INTO T(Name) VALUES('x');"); }).Code(), 5);
  other.SqlExecute("ROLLBACK;");
  EXPECT_EQ(db_.SqlExecute("INSERT INTO T(Name) VALUES('x');"), 0);
  EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 1);
}

TEST_F(SqliteAccess, StatementsBindValuesAsData) {
  auto insert = db_.Cached("INSERT INTO T(Name, Day) VALUES(?1, ?2);");
  insert->Bind(1, "x'); DROP TABLE T; --");
  // With false the parameter becomes NULL and the 1.0 is not used, as the "<null>" below confirms.
  insert->BindOptional(2, false, 1.0);
  insert->Execute();
  EXPECT_EQ(db_.LastInsertId(), 1);
  EXPECT_EQ(RawQuery(file_, "SELECT Name, Day FROM T;"),
            (testing::Rows{{"x'); DROP TABLE T; --", "<null>"}}));
}

TEST_F(SqliteAccess, CachedStatementIsReusedButNeverHeldTwice) {
  const std::string sql = "SELECT ?1;";
  {
    auto outer = db_.Cached(sql);
    outer->Bind(1, 3);
    ASSERT_TRUE(outer->Step());
    // Both holders would share one statement, so the second could overwrite the bindings and row
    // position of the first. The request is refused and the outer holder keeps its row.
    EXPECT_EQ(Raised([&] { db_.Cached(sql); }).Message(),
              "CPPSQLITE_ERROR[1000]: Statement already in use");
    EXPECT_EQ(outer->ColumnInt(0), 3);
  }
  auto again = db_.Cached(sql);
  ASSERT_TRUE(again->Step());
  EXPECT_TRUE(again->IsNull(0));  // bindings were cleared
}

TEST_F(SqliteAccess, ReusedStatementStartsAfreshAfterEveryKindOfUse) {
  db_.SqlExecute("INSERT INTO T(Name, Day) VALUES('a', 1), ('b', 2), ('c', 3);");
  const std::string insert = "INSERT INTO T(Name, Day) VALUES(?1, ?2);";
  // An unbound parameter is NULL, so coalesce makes the limit 0 and the first row is a. A limit of
  // 2 left over from an earlier use would give b instead.
  const std::string select = "SELECT Name FROM T WHERE Day >= coalesce(?1, 0) ORDER BY Day;";
  {
    auto st = db_.Cached(insert);  // executed: reset by Execute and by the scope
    st->Bind(1, "d");
    st->Bind(2, 4.0);
    st->Execute();
  }
  {
    auto st = db_.Cached(insert);  // only the name bound: the day of the last use is gone
    st->Bind(1, "e");
    st->Execute();
  }
  EXPECT_EQ(RawQuery(file_, "SELECT Day FROM T WHERE Name IN ('d','e') ORDER BY Name;"),
            (testing::Rows{{"4.0"}, {"<null>"}}));
  {
    auto st = db_.Cached(select);  // left after its first row
    st->Bind(1, 2.0);
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnText(0), "b");
  }
  {
    auto st = db_.Cached(select);  // from the first row again, without the bound day
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnText(0), "a");
  }
  {
    auto st = db_.Cached(select);  // stepped without a binding, then left: reset all the same
    ASSERT_TRUE(st->Step());
    EXPECT_EQ(st->ColumnText(0), "a");
  }
  {
    // The name a is taken, so the step fails with 9.0 still bound; the next insert must neither
    // fail nor receive that day.
    auto st = db_.Cached(insert);  // a step that fails
    st->Bind(1, "a");
    st->Bind(2, 9.0);
    EXPECT_EQ(Raised([&] { st->Execute(); }).Code(), 19);
  }
  {
    auto st = db_.Cached(insert);
    st->Bind(1, "f");
    st->Execute();
  }
  EXPECT_EQ(RawQuery(file_, "SELECT Day FROM T WHERE Name='f';"), (testing::Rows{{"<null>"}}));
}

TEST_F(SqliteAccess, TransactionRollsBackUnlessCommitted) {
  // The exception leaves the block before Commit, so the destructor rolls back, and the first
  // insert, which had succeeded, goes too.
  try {
    Transaction transaction(db_);
    db_.Execute("INSERT INTO T(Name) VALUES('a');");
    db_.Execute("INSERT INTO T(Name) VALUES('a');");  // fails: unique
    transaction.Commit();
  } catch (const CppSQLite3Exception&) {
  }
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 0);
  {
    Transaction transaction(db_);
    db_.Execute("INSERT INTO T(Name) VALUES('b');");
    transaction.Commit();
  }
  EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 1);
}

TEST_F(SqliteAccess, NestedTransactionUndoesOnlyItsOwnPartOrAllWithItsParent) {
  {
    Transaction outer(db_);
    db_.Execute("INSERT INTO T(Name) VALUES('kept');");
    {
      // The inner transaction ends without Commit, so only the work since its start is undone;
      // outer can still commit.
      Transaction inner(db_);
      db_.Execute("INSERT INTO T(Name) VALUES('undone');");
    }
    outer.Commit();
  }
  EXPECT_EQ(RawQuery(file_, "SELECT Name FROM T;"), (testing::Rows{{"kept"}}));
  {
    Transaction outer(db_);
    {
      Transaction inner(db_);
      db_.Execute("INSERT INTO T(Name) VALUES('inner');");
      // An inner commit is only provisional: outer ends uncommitted and takes this row with it.
      inner.Commit();
    }
  }
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_EQ(RawQuery(file_, "SELECT Name FROM T;"), (testing::Rows{{"kept"}}));
}

TEST_F(SqliteAccess, TransactionThatCannotLockRaisesAndLeavesNothingOpen) {
  db_.SetBusyTimeout(20);
  RawSql(file_, "");  // the file exists
  CppSQLite3DB other;
  other.Open(file_);
  other.SqlExecute("BEGIN EXCLUSIVE;");
  // The lock is taken in the constructor, so the failure shows before any write. A constructor
  // that throws gets no destructor call, so it has to leave nothing open by itself.
  EXPECT_EQ(Raised([&] { Transaction transaction(db_); }).Code(), 5);
  EXPECT_FALSE(db_.InTransaction());
  other.SqlExecute("ROLLBACK;");
}

TEST_F(SqliteAccess, ReadScopeHoldsOneReadLockAndNestsInTransactions) {
  CppSQLite3DB other;
  other.Open(file_);
  other.SetBusyTimeout(20);
  {
    ReadScope reading(db_);
    EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 0);
    // The count has finished by now; without the scope its read lock would have ended with it, and
    // the other connection could lock the file.
    EXPECT_EQ(other.SqlExecute("BEGIN EXCLUSIVE;"), 5);  // the read lock is still held
  }
  EXPECT_FALSE(db_.InTransaction());
  EXPECT_EQ(other.SqlExecute("BEGIN EXCLUSIVE;"), 0);
  other.SqlExecute("ROLLBACK;");
  {
    Transaction transaction(db_);
    { ReadScope reading(db_); }
    EXPECT_TRUE(db_.InTransaction());  // the scope left the transaction alone
    db_.Execute("INSERT INTO T(Name) VALUES('a');");
    transaction.Commit();
  }
  EXPECT_EQ(db_.SqlScalar("SELECT count(*) FROM T;"), 1);
}

TEST_F(SqliteAccess, SiblingSavepointsReuseTheirDepthAndStayIndependent) {
  Transaction outer(db_);
  for (const char* name : {"first", "second", "third"}) {
    Transaction inner(db_);
    db_.Execute(std::string("INSERT INTO T(Name) VALUES('") + name + "');");
    // The second one is left without Commit and rolled back at the end of its loop pass. That must
    // not touch the first, already merged into outer, nor stop the third from starting.
    if (std::string(name) != "second") inner.Commit();
  }
  outer.Commit();
  EXPECT_EQ(RawQuery(file_, "SELECT Name FROM T ORDER BY ID;"),
            (testing::Rows{{"first"}, {"third"}}));
}

}  // namespace
}  // namespace linnet
