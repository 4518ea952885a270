/*
 * Checks what opening a phone book does to the file it finds: making a new one, upgrading the
 * layouts of earlier versions after a backup, and leaving everything as it was when a step fails.
 * MakeFixture builds an old file with plain SQL, Open runs the whole sequence in the constructor
 * of TPhoneBook, and the file is then examined through raw queries, its bytes and the names in its
 * folder. Books are closed before the folder is listed, so that a leftover journal would show.
 * Several tests open twice, because some work is left to the second start.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <optional>
#include <regex>
#include <thread>

#include "platform/files.h"
#include "store/phone_book.h"
#include "store/sqlite_exception.h"
#include "store_test_support.h"
#include "tests/platform/file_size_limit.h"

namespace linnet {
namespace {

using testing::RawColumns;
using testing::RawQuery;
using testing::RawSql;
using testing::Rows;
using testing::TempDir;

// PhoneBook layouts of earlier versions, built here with plain SQL.
const char* const kBefore0935 =
    "ID INTEGER PRIMARY KEY AUTOINCREMENT,StructureID INTEGER,Nickname TEXT,Post TEXT,"
    "Department TEXT,Company TEXT,PhoneWork TEXT,PhoneHome TEXT,PhoneMobile TEXT,PhoneFax TEXT,"
    "Email TEXT,WebPage TEXT,Country TEXT,Region TEXT,City TEXT,Address TEXT,PostalCode TEXT,"
    "Note TEXT,BirthDay REAL,FirstName TEXT,MiddleName TEXT,LastName TEXT,Prefix TEXT,"
    "StrByFullName INTEGER";
// Has the same number of columns as the layout before it, but the place of PhoneWork is now
// Reserved_1, and PhoneHome has become Phone.
const char* const k0935 =
    "ID INTEGER PRIMARY KEY AUTOINCREMENT,StructureID INTEGER,Nickname TEXT,Post TEXT,"
    "Department TEXT,Company TEXT,Reserved_1 TEXT,Phone TEXT,PhoneMobile TEXT,PhoneFax TEXT,"
    "Email TEXT,WebPage TEXT,Country TEXT,Region TEXT,City TEXT,Address TEXT,PostalCode TEXT,"
    "Note TEXT,BirthDay REAL,FirstName TEXT,MiddleName TEXT,LastName TEXT,Prefix TEXT,"
    "StrByFullName INTEGER";
// Differs from the layout before it in one name: Reserved_1 has become Suffix, which is why old
// work numbers must not be left in that column.
const char* const k0940 =
    "ID INTEGER PRIMARY KEY AUTOINCREMENT,StructureID INTEGER,Nickname TEXT,Post TEXT,"
    "Department TEXT,Company TEXT,Suffix TEXT,Phone TEXT,PhoneMobile TEXT,PhoneFax TEXT,"
    "Email TEXT,WebPage TEXT,Country TEXT,Region TEXT,City TEXT,Address TEXT,PostalCode TEXT,"
    "Note TEXT,BirthDay REAL,FirstName TEXT,MiddleName TEXT,LastName TEXT,Prefix TEXT,"
    "StrByFullName INTEGER";
const std::string k0960 = std::string(k0940) + ",Photo TEXT";

// Written as RawColumns gives it, name and type without the key constraint. It differs from the
// previous layout just in the type of Photo.
const std::vector<std::string> kCurrentPhoneBook = {
    "ID INTEGER",       "StructureID INTEGER", "Nickname TEXT", "Post TEXT",
    "Department TEXT",  "Company TEXT",        "Suffix TEXT",   "Phone TEXT",
    "PhoneMobile TEXT", "PhoneFax TEXT",       "Email TEXT",    "WebPage TEXT",
    "Country TEXT",     "Region TEXT",         "City TEXT",     "Address TEXT",
    "PostalCode TEXT",  "Note TEXT",           "BirthDay REAL", "FirstName TEXT",
    "MiddleName TEXT",  "LastName TEXT",       "Prefix TEXT",   "StrByFullName INTEGER",
    "Photo LONGTEXT"};

// A file as an earlier version left it: Structure and PhoneBook, and Service with `label`
// unless there is none.
void MakeFixture(const std::string& file, const std::string& phone_book,
                 std::optional<std::string> label) {
  // The item gets ID 1, which contact rows that tests add refer to as StructureID 1.
  std::string sql =
      "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID INTEGER,Name TEXT,"
      "Type INTEGER,DateTime REAL,DateTimeMod REAL);"
      "INSERT INTO Structure VALUES(NULL,0,'Anna',128,41000.5,NULL);"
      "CREATE TABLE PhoneBook(" +
      phone_book + ");";
  // Two version rows are written, so a test passes just when the later one decides and not the
  // first.
  if (label) {
    sql +=
        "CREATE TABLE Service(ID INTEGER PRIMARY KEY AUTOINCREMENT,Version TEXT,DateTime REAL);"
        "INSERT INTO Service VALUES(NULL,'0.1',40000);"
        "INSERT INTO Service VALUES(NULL,'" +
        *label + "',40001);";
  }
  RawSql(file, sql);
}

std::vector<std::string> Backups(const TempDir& dir) {
  std::vector<std::string> found;
  for (const auto& name : dir.FileNames())
    if (name.find(".dbbak") != std::string::npos) found.push_back(name);
  return found;
}

// Everything a file holds: its schema and every row of every table, in order. SQLite's backup
// copies the pages, not the bytes of the file's header.
Rows Dump(const std::string& file) {
  Rows dump = RawQuery(file, "SELECT type,name,sql FROM sqlite_master ORDER BY type,name;");
  // The list also holds SQLite's own sqlite_sequence once a table uses AUTOINCREMENT, so the key
  // counters are compared as well.
  for (const auto& table :
       RawQuery(file, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name;")) {
    // Sorted by rowid, because without an order SQLite may return rows as it likes and equal files
    // could seem to differ.
    for (auto& row : RawQuery(file, "SELECT * FROM \"" + table[0] + "\" ORDER BY rowid;"))
      dump.push_back(row);
  }
  return dump;
}

Rows ServiceLabels(const std::string& file) {
  return RawQuery(file, "SELECT Version FROM Service ORDER BY ID;");
}

class OpenSequence : public ::testing::Test {
 protected:
  std::unique_ptr<TPhoneBook> Open() {
    return std::make_unique<TPhoneBook>(file_, nullptr, nullptr, 200);
  }
  TempDir dir_;
  // Has to stay below dir_: members are initialized in the order they are declared, and this one
  // calls dir_.
  std::string file_ = dir_.File("Linnet.db");
};

TEST_F(OpenSequence, NewFileGetsTheCurrentLayoutAndOneVersionRow) {
  auto book = Open();
  // StoredVersion tells what the file held when it was opened, so it is all zeros for a new file
  // even though the current label has been written by now.
  EXPECT_EQ(book->StoredVersion(), (SchemaVersion{0, 0, 0, 0}));
  book.reset();
  EXPECT_EQ(RawColumns(file_, "PhoneBook"), kCurrentPhoneBook);
  EXPECT_EQ(RawColumns(file_, "Structure"),
            (std::vector<std::string>{"ID INTEGER", "ParentID INTEGER", "Name TEXT", "Type INTEGER",
                                      "DateTime REAL", "DateTimeMod REAL"}));
  EXPECT_EQ(RawColumns(file_, "UserFieldsProperties"),
            (std::vector<std::string>{"ID INTEGER", "Name TEXT", "vCardAttr TEXT",
                                      "FieldGroup INTEGER", "Type INTEGER", "FieldOrder INTEGER"}));
  EXPECT_EQ(
      RawColumns(file_, "UnusedFields"),
      (std::vector<std::string>{"ID INTEGER", "ContactID INTEGER", "Name TEXT", "Value TEXT"}));
  EXPECT_EQ(RawColumns(file_, "Service"),
            (std::vector<std::string>{"ID INTEGER", "Version TEXT", "DateTime REAL"}));
  // The column lists do not show AUTOINCREMENT, so the statements themselves are searched. The six
  // tables are Structure, PhoneBook, Service, UnusedFields and the two for user fields;
  // ContactIdentity is left out since its key is the item's ID and is not counted up.
  EXPECT_EQ(RawQuery(file_,
                     "SELECT sql LIKE '%AUTOINCREMENT%' FROM sqlite_master "
                     "WHERE type='table' AND name NOT LIKE 'sqlite%' AND name<>'ContactIdentity';"),
            Rows(6, {"1"}));
  // One row per contact, keyed by its item.
  EXPECT_EQ(RawColumns(file_, "ContactIdentity"),
            (std::vector<std::string>{"StructureID INTEGER", "UID TEXT", "Made INTEGER"}));
  EXPECT_EQ(RawQuery(file_, "PRAGMA encoding;"), (Rows{{"UTF-8"}}));
  EXPECT_EQ(ServiceLabels(file_), (Rows{{"0.9.7.0 b"}}));
  EXPECT_EQ(RawQuery(file_, "SELECT sql FROM sqlite_master WHERE name='StructureParentName';"),
            (Rows{{"CREATE INDEX StructureParentName ON Structure(ParentID,Name)"}}));
  EXPECT_TRUE(Backups(dir_).empty());

  // A second start finds nothing to do: it adds no version row and leaves no backup or journal.
  Open().reset();
  EXPECT_EQ(ServiceLabels(file_).size(), 1u);
  EXPECT_EQ(dir_.FileNames(), std::vector<std::string>{"Linnet.db"});
}

TEST_F(OpenSequence, File0940IsBackedUpGetsPhotoAndLaterLongText) {
  MakeFixture(file_, k0940, "0.9.4.0");
  RawSql(file_,
         "INSERT INTO PhoneBook(StructureID,Suffix,Phone,FirstName) "
         "VALUES(1,'Jr.','1|2||','Anna');");
  // Taken before the upgrade, to show that the backup holds the old state and not the upgraded
  // one.
  const Rows original = Dump(file_);

  auto book = Open();
  EXPECT_EQ(book->StoredVersion(), (SchemaVersion{0, 9, 4, 0}));
  book.reset();
  const auto backups = Backups(dir_);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_TRUE(std::regex_match(backups[0], std::regex(R"(Linnet-0940-\d{8}-\d{6}\.dbbak)")))
      << backups[0];
  EXPECT_EQ(Dump(dir_.File(backups[0])), original);
  EXPECT_EQ(RawQuery(dir_.File(backups[0]), "PRAGMA integrity_check;"), (Rows{{"ok"}}));
  auto columns = RawColumns(file_, "PhoneBook");
  // The first start adds the missing column as TEXT; the second start below rebuilds the table to
  // get LONGTEXT.
  EXPECT_EQ(columns.back(), "Photo TEXT");
  EXPECT_EQ(ServiceLabels(file_), (Rows{{"0.1"}, {"0.9.4.0"}, {"0.9.7.0 b"}}));

  Open().reset();
  // The file already bears the current label at the second start, so the rebuild makes no further
  // backup.
  EXPECT_EQ(Backups(dir_).size(), 1u);
  EXPECT_EQ(RawColumns(file_, "PhoneBook"), kCurrentPhoneBook);
  EXPECT_EQ(ServiceLabels(file_).size(), 3u);
  EXPECT_EQ(RawQuery(file_, "SELECT StructureID,Suffix,Phone,FirstName,Photo FROM PhoneBook;"),
            (Rows{{"1", "Jr.", "1|2||", "Anna", "<null>"}}));
}

TEST_F(OpenSequence, File0935MergesTheWorkPhoneAndClearsTheOldColumn) {
  MakeFixture(file_, k0935, "0.9.3.5");
  // One row for each form of the merge. Reserved_1 becomes the first piece: 'W1' and 'H1' give
  // "W1|H1". If Phone already has a first piece, the old number goes before it after trimming, so
  // ' W2 ' and ' P0 ' give "W2, P0". An empty number leaves Phone alone, and NULL counts as empty,
  // which makes two of them "|".
  RawSql(file_,
         "INSERT INTO PhoneBook(StructureID,Reserved_1,Phone,LastName) VALUES"
         "(1,'W1','H1','a'),(2,NULL,NULL,'b'),(3,' W2 ',' P0 |H|O|pref','c'),"
         "(4,'','A|B|C','d'),(5,'W','|H|','e'),(6,'W',' x|y','f');");
  Open().reset();
  EXPECT_EQ(RawColumns(file_, "PhoneBook"), kCurrentPhoneBook);
  // Suffix takes the place of Reserved_1, so it has to be NULL in each row; otherwise the work
  // number would show up as part of the name.
  EXPECT_EQ(RawQuery(file_, "SELECT Phone,Suffix,LastName FROM PhoneBook ORDER BY ID;"),
            (Rows{{"W1|H1", "<null>", "a"},
                  {"|", "<null>", "b"},
                  {"W2, P0|H|O|pref", "<null>", "c"},
                  {"A|B|C", "<null>", "d"},
                  {"W|H|", "<null>", "e"},
                  {"W| x|y", "<null>", "f"}}));
  const auto backups = Backups(dir_);
  ASSERT_EQ(backups.size(), 1u);
  // With a start position of 0, rfind succeeds just when the name begins with this text.
  EXPECT_EQ(backups[0].rfind("Linnet-0935-", 0), 0u);
}

TEST_F(OpenSequence, FileWithWorkAndHomePhoneColumnsGetsOnePackedPhone) {
  MakeFixture(file_, kBefore0935, "0.9.3.0");
  // The rows cover both numbers present, a missing work number and neither. The bar is written in
  // each case, so a lone home number stays in second place as "|H2" and is not taken for a work
  // number.
  RawSql(file_,
         "INSERT INTO PhoneBook(StructureID,PhoneWork,PhoneHome,FirstName,StrByFullName) VALUES"
         "(1,'W','H','Anna',1),(2,NULL,'H2','Bob',0),(3,NULL,NULL,'Cy',1);");
  Open().reset();
  EXPECT_EQ(RawColumns(file_, "PhoneBook"), kCurrentPhoneBook);
  EXPECT_EQ(RawQuery(file_,
                     "SELECT StructureID,Suffix,Phone,FirstName,StrByFullName,Photo "
                     "FROM PhoneBook ORDER BY ID;"),
            (Rows{{"1", "<null>", "W|H", "Anna", "1", "<null>"},
                  {"2", "<null>", "|H2", "Bob", "0", "<null>"},
                  {"3", "<null>", "|", "Cy", "1", "<null>"}}));
  EXPECT_EQ(Backups(dir_).size(), 1u);
  EXPECT_EQ(ServiceLabels(file_).back(), (std::vector<std::string>{"0.9.7.0 b"}));
}

TEST_F(OpenSequence, FileOfANewerVersionIsLeftAsItIsBesidesTheVersionRow) {
  MakeFixture(file_, k0960, "1.0.0.0");
  Open().reset();
  EXPECT_TRUE(Backups(dir_).empty());
  EXPECT_EQ(RawColumns(file_, "PhoneBook").back(), "Photo TEXT");  // no rebuild
  // The newer label stays and the program's own is added behind it, which is the one change made
  // to this file.
  EXPECT_EQ(ServiceLabels(file_), (Rows{{"0.1"}, {"1.0.0.0"}, {"0.9.7.0 b"}}));
}

TEST_F(OpenSequence, FileWithoutServiceTableGetsOneWithoutBackup) {
  MakeFixture(file_, k0960, std::nullopt);
  auto book = Open();
  // Without a version row the version counts as all zeros, as for a new file, and so there is
  // nothing that would call for a backup. The item checked at the end shows that the file was not
  // taken for empty.
  EXPECT_EQ(book->StoredVersion(), (SchemaVersion{0, 0, 0, 0}));
  book.reset();
  EXPECT_TRUE(Backups(dir_).empty());
  EXPECT_EQ(ServiceLabels(file_), (Rows{{"0.9.7.0 b"}}));
  EXPECT_EQ(RawQuery(file_, "SELECT Name FROM Structure;"), (Rows{{"Anna"}}));
}

TEST_F(OpenSequence, CurrentFileIsNeitherBackedUpNorLabelledAgain) {
  MakeFixture(file_, k0960, "0.9.7.0 b");
  Open().reset();
  EXPECT_TRUE(Backups(dir_).empty());
  // The two rows are those MakeFixture wrote, '0.1' and the current label.
  EXPECT_EQ(ServiceLabels(file_).size(), 2u);
}

TEST_F(OpenSequence, PhotoAddedAsTextIsRebuiltToLongText) {
  // A 0.9.6.0 file whose Photo was added as TEXT is rebuilt to LONGTEXT, keeping the data.
  MakeFixture(file_, k0960, "0.9.6.0 b");
  RawSql(file_, "INSERT INTO PhoneBook(StructureID,Photo) VALUES(1,'B|JPEG|AAAA');");
  Open().reset();
  EXPECT_EQ(Backups(dir_).size(), 1u);
  EXPECT_EQ(RawColumns(file_, "PhoneBook"), kCurrentPhoneBook);
  EXPECT_EQ(RawQuery(file_, "SELECT Photo FROM PhoneBook;"), (Rows{{"B|JPEG|AAAA"}}));
}

TEST_F(OpenSequence, FailedRebuildLeavesTheFileByteForByteUnchanged) {
  // The current label rules out an upgrade and its backup, so the TEXT photo leads straight to the
  // rebuild. The extra column has no place in the current layout and makes that rebuild fail.
  MakeFixture(file_, k0960 + ",Extra TEXT", "0.9.7.0 b");
  RawSql(file_, "INSERT INTO PhoneBook(StructureID,FirstName) VALUES(1,'Anna');");
  const auto original = platform::ReadWholeFile(file_);
  try {
    Open();
    ADD_FAILURE() << "opened a PhoneBook that cannot be rebuilt";
  } catch (const CppSQLite3Exception& e) {
    EXPECT_EQ(e.Code(), 1) << e.Message();
  }
  EXPECT_EQ(platform::ReadWholeFile(file_), original);
  // One name in the folder means that neither a journal nor a backup was left.
  EXPECT_EQ(dir_.FileNames(), std::vector<std::string>{"Linnet.db"});
}

TEST_F(OpenSequence, UpgradeStoppedByATriggerLeavesTheFileAndItsBackup) {
  MakeFixture(file_, k0935, "0.9.3.5");
  // The trigger lets the backup be made and then stops the upgrade at the first update of
  // PhoneBook, which the merge of the two phone columns needs.
  RawSql(file_,
         "INSERT INTO PhoneBook(StructureID,Reserved_1,Phone) VALUES(1,'W','H');"
         "CREATE TRIGGER Refuse BEFORE UPDATE ON PhoneBook "
         "BEGIN SELECT RAISE(ABORT,'refused'); END;");
  const auto original = platform::ReadWholeFile(file_);
  const Rows content = Dump(file_);
  try {
    Open();
    ADD_FAILURE() << "upgraded";
  } catch (const TUpgradeFailed& e) {
    // TUpgradeFailed covers two cases, and this flag tells them apart: here the backup exists and
    // a later step failed.
    EXPECT_FALSE(e.BackupFailed()) << e.Message();
  }
  EXPECT_TRUE(platform::ReadWholeFile(file_) == original);
  const auto backups = Backups(dir_);
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(Dump(dir_.File(backups[0])), content);
  // The two files are the database and its backup.
  EXPECT_EQ(dir_.FileNames().size(), 2u);  // no journal left behind

  // Nothing was left locked or half done: once the trigger is gone the upgrade runs.
  RawSql(file_, "DROP TRIGGER Refuse;");
  Open().reset();
  EXPECT_EQ(RawQuery(file_, "SELECT Phone FROM PhoneBook;"), (Rows{{"W|H"}}));
}

// Without its backup an older file is not upgraded: a full disk stops the copy, the file stays as
// it was, no partial copy is left, and the next start with room makes both.
TEST_F(OpenSequence, ABackupThatCannotBeMadeStopsTheUpgrade) {
  MakeFixture(file_, k0935, "0.9.3.5");
  RawSql(file_, "INSERT INTO PhoneBook(StructureID,Reserved_1,Phone) VALUES(1,'W','H');");
  const auto original = platform::ReadWholeFile(file_);
  try {
    // The limit ends with the try block, also when Open throws, so the checks and the later start
    // run without it.
    testing::ScopedFileSizeLimit limit(1024);
    Open();
    ADD_FAILURE() << "upgraded without a backup";
  } catch (const TUpgradeFailed& e) {
    // The other case of TUpgradeFailed: the backup itself could not be written, so the upgrade was
    // not begun.
    EXPECT_TRUE(e.BackupFailed()) << e.Message();
  }
  EXPECT_TRUE(platform::ReadWholeFile(file_) == original);
  EXPECT_EQ(dir_.FileNames(), std::vector<std::string>{"Linnet.db"});

  // The file as it was, upgraded in memory for reading: nothing of it can change.
  {
    // The limit that stopped the backup applies again, which shows that the copy can be made when
    // there is no room on the disk.
    testing::ScopedFileSizeLimit limit(1024);
    auto copy = TPhoneBook::OpenUpgradedCopy(file_, nullptr, nullptr);
    EXPECT_TRUE(copy->IsReadOnlyCopy());
    EXPECT_EQ(copy->DatabaseFileName(), file_);
    TPhoneRec anna;
    ASSERT_TRUE(copy->ReadContact("\\Anna", anna));
    // The merged number proves that the copy went through the upgrade, although the file on disk
    // still has the old columns.
    EXPECT_EQ(anna.Phone, "W|H");
    EXPECT_TRUE(copy->UserFields().empty()) << "no default fields made in a copy";
    TItemProperties item;
    item.Name = "\\Bob";
    item.Type = kAttrNormal;
    // Writing to the copy has to fail loudly; a change accepted here would be lost when the copy
    // is closed.
    EXPECT_THROW(copy->AddItem(item, &anna), CppSQLite3Exception);
    EXPECT_THROW(copy->DeleteItem("\\Anna"), CppSQLite3Exception);
  }
  EXPECT_TRUE(platform::ReadWholeFile(file_) == original);
  EXPECT_EQ(dir_.FileNames(), std::vector<std::string>{"Linnet.db"});

  // The failed attempt leaves nothing that stands in the way: with room again, the ordinary start
  // makes the backup and upgrades the file.
  Open().reset();
  EXPECT_EQ(Backups(dir_).size(), 1u);
  EXPECT_EQ(RawQuery(file_, "SELECT Phone FROM PhoneBook;"), (Rows{{"W|H"}}));
}

// A deleted contact's text does not stay readable in the file's free pages.
TEST_F(OpenSequence, DeletedTextIsNotLeftInTheFile) {
  {
    // The inner block closes the book before the file is read, so the bytes below are the final
    // state.
    auto book = Open();
    TItemProperties item;
    item.Name = "\\Anna";
    item.Type = kAttrNormal;
    TPhoneRec anna;
    anna.Note = "the secret note of Anna";
    ASSERT_GT(book->AddItem(item, &anna).ID, 0);
    ASSERT_TRUE(book->DeleteItem("\\Anna"));
  }
  const auto bytes = platform::ReadWholeFile(file_);
  // Makes sure that there is content to search; a failed read must not pass for a file without the
  // text.
  ASSERT_TRUE(bytes);
  EXPECT_EQ(bytes->find("the secret note of Anna"), std::string::npos);
}

// Two windows of the host start at once: while one holds the write lock, the other's start waits
// for it instead of failing, and then finds the file the first left.
TEST_F(OpenSequence, AStartWaitsForAnotherStartThatHoldsTheWriteLock) {
  for (const bool old_file : {false, true}) {
    SCOPED_TRACE(old_file ? "a file to upgrade" : "a new file");
    // A folder of its own for each round, so the second does not find the file of the first.
    TempDir dir;
    const std::string file = dir.File("Linnet.db");
    if (old_file) MakeFixture(file, k0940, "0.9.4.0");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and not at the first write, so the lock is held
    // before the book starts to open.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
    // The main thread leaves this connection alone until it has joined the thread, so the two do
    // not use it at the same time.
    std::thread release([other] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    });
    std::unique_ptr<TPhoneBook> book;
    // An exception that left the test here would destroy a thread not yet joined, which ends the
    // whole process. It is therefore turned into a failure, and the join is still reached.
    try {
      // The lock is given up after about 300 milliseconds, well within the 5000 passed here in
      // place of the 200 used elsewhere in these tests.
      book = std::make_unique<TPhoneBook>(file, nullptr, nullptr, 5000);
    } catch (const CppSQLite3Exception& e) {
      ADD_FAILURE() << "the start failed: " << e.Message();
    }
    release.join();
    sqlite3_close(other);
    if (!book) continue;
    EXPECT_EQ(book->LastVersionLabel(), kSchemaVersionLabel);
    // The default fields are made once. A start that went on from what it saw before the wait
    // could miss them or make them twice.
    EXPECT_EQ(book->UserFields().size(), 15u);
  }
}

TEST_F(OpenSequence, DropColumnKeepsTheKeyTypesAndOtherData) {
  // The second row is deleted so that the key counter stands at 2 while the largest ID left is 1.
  // Only then can the insert below tell a kept counter, which gives 3, from one that was lost,
  // which gives 2.
  RawSql(file_,
         "CREATE TABLE UserFieldsProperties(ID INTEGER PRIMARY KEY AUTOINCREMENT,Name TEXT,"
         "vCardAttr TEXT,FieldGroup INTEGER,Type INTEGER,FieldOrder INTEGER);"
         "CREATE TABLE UserFieldsValues(ID INTEGER PRIMARY KEY AUTOINCREMENT,ContactID INTEGER,"
         "FieldGroup INTEGER,Field7 TEXT,Field8 REAL);"
         "INSERT INTO UserFieldsValues VALUES(NULL,5,1,'gone',2.5),(NULL,6,2,'x',NULL);"
         "DELETE FROM UserFieldsValues WHERE ContactID=6;");
  auto book = Open();
  EXPECT_TRUE(book->DropColumn("UserFieldsValues", "Field7", true));
  EXPECT_FALSE(book->ColumnExists("UserFieldsValues", "Field7"));
  // SQLite itself takes column names without regard to case, so this exactness comes from
  // ColumnExists.
  EXPECT_FALSE(book->ColumnExists("UserFieldsValues", "field8"));  // names are exact
  book->Database().Execute("INSERT INTO UserFieldsValues(ContactID) VALUES(9);");
  book.reset();
  EXPECT_EQ(RawColumns(file_, "UserFieldsValues"),
            (std::vector<std::string>{"ID INTEGER", "ContactID INTEGER", "FieldGroup INTEGER",
                                      "Field8 REAL"}));
  // The key still counts on: the ID of the deleted row is not handed out again.
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM UserFieldsValues ORDER BY ID;"),
            (Rows{{"1", "5", "1", "2.5"}, {"3", "9", "<null>", "<null>"}}));
  // The column list above shows the types without constraints, so the statement itself is searched
  // for the key.
  EXPECT_EQ(RawQuery(file_,
                     "SELECT sql LIKE '%PRIMARY KEY AUTOINCREMENT%' FROM sqlite_master "
                     "WHERE name='UserFieldsValues';"),
            (Rows{{"1"}}));
}

TEST_F(OpenSequence, MaxIdIsMinusOneForAnEmptyTable) {
  auto book = Open();
  // IDs start at 1, so -1 cannot be mistaken for an existing row.
  EXPECT_EQ(book->MaxId("Structure"), -1);
  book->Database().Execute("INSERT INTO Structure(ParentID,Name) VALUES(0,'a');");
  EXPECT_EQ(book->MaxId("Structure"), 1);
  // This is the label that Open wrote, unlike StoredVersion, which keeps what was found before.
  EXPECT_EQ(book->LastVersionLabel(), "0.9.7.0 b");
  EXPECT_TRUE(book->WriteVersionRow());
}

}  // namespace
}  // namespace linnet
