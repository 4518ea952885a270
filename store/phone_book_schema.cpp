// The open sequence of the phone book: tables, upgrades of older layouts, the version row.
#include <sqlite3.h>

#include <algorithm>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/sqlite_exception.h"
#include "store/transaction.h"

namespace linnet {
namespace {

constexpr SchemaVersion kVersion0935{0, 9, 3, 5};
constexpr SchemaVersion kVersion0940{0, 9, 4, 0};
constexpr SchemaVersion kVersion0960{0, 9, 6, 0};

// An identifier read from the file itself, made safe to splice.
std::string QuoteIdentifier(std::string_view name) {
  return '"' + ReplaceAll(name, "\"", "\"\"") + '"';
}

// Phone of a 0.9.3.5 file with the work phone kept apart in Reserved_1.
std::string MergeWorkPhone(const std::string& reserved, const std::string& phone) {
  std::vector<std::string> pieces = Split(phone, "|");
  if (pieces.size() <= 2) return reserved + "|" + phone;
  const std::string_view work = Trim(reserved);
  const std::string_view first = Trim(pieces[0]);
  std::string merged(work);
  if (!work.empty() && !first.empty()) merged += ", ";
  merged += first;
  pieces[0] = merged;
  return Join(pieces, "|");
}

// The AUTOINCREMENT counter of a table. Dropping a table forgets it, and a rebuilt table
// would hand out the IDs of rows deleted before; these two carry it over.
int64_t ReadSequence(CppSQLite3DB& db, std::string_view table) {
  if (!db.TableExists("sqlite_sequence")) return 0;
  CppSQLite3Statement st(db.Handle(), "SELECT seq FROM main.sqlite_sequence WHERE name=?1;");
  st.Bind(1, table);
  return st.Step() ? st.ColumnInt64(0) : 0;
}

void KeepSequence(CppSQLite3DB& db, std::string_view table, int64_t sequence) {
  if (sequence <= 0) return;
  CppSQLite3Statement update(db.Handle(),
                             "UPDATE main.sqlite_sequence SET seq=MAX(seq,?2) WHERE name=?1;");
  update.Bind(1, table);
  update.Bind(2, sequence);
  update.Execute();
  if (db.Changes() > 0) return;
  CppSQLite3Statement insert(db.Handle(),
                             "INSERT INTO main.sqlite_sequence(name,seq) VALUES(?1,?2);");
  insert.Bind(1, table);
  insert.Bind(2, sequence);
  insert.Execute();
}

}  // namespace

TPhoneBook::TPhoneBook(const std::string& database_file, TSettings* settings,
                       const TLanguage* language, int busy_timeout_ms)
    : database_file_(database_file), settings_(settings), language_(language) {
  db_.SetBusyTimeout(busy_timeout_ms);
  db_.Open(database_file_);
  OpenSequence();
}

TPhoneBook::TPhoneBook(const std::string& database_file, TSettings* settings,
                       const TLanguage* language, TCopyOpen)
    : database_file_(database_file),
      read_only_copy_(true),
      settings_(settings),
      language_(language) {
  db_.SetBusyTimeout(kDefaultBusyTimeoutMs);
  db_.Open(":memory:");
  db_.CopyFrom(database_file_);
  OpenSequence();
  db_.Execute("PRAGMA query_only=1;");
}

std::unique_ptr<TPhoneBook> TPhoneBook::OpenUpgradedCopy(const std::string& database_file,
                                                         TSettings* settings,
                                                         const TLanguage* language) {
  return std::unique_ptr<TPhoneBook>(
      new TPhoneBook(database_file, settings, language, TCopyOpen{}));
}

TPhoneBook::~TPhoneBook() = default;

void TPhoneBook::OpenSequence() {
  db_.Execute("PRAGMA encoding = \"UTF-8\";");  // takes effect only on a new, empty file
  // Savepoint journals (one per contact of a batch) and the copy that DropColumn makes stay in
  // memory instead of temporary files.
  db_.Execute("PRAGMA temp_store=MEMORY;");
  // An import changes more pages than SQLite's default 2 MB cache holds; spilled to the file
  // before the commit, many would be written more than once. 8 MB at most: a part of the
  // constant memory an import of any size takes (16 MB was no faster on 10,000 cards).
  db_.Execute("PRAGMA cache_size=-8192;");
  // A deleted contact's text does not stay readable in the file's free pages.
  db_.Execute("PRAGMA secure_delete=ON;");
  try {
    RunOpenSequence(Transaction::kDeferred);
  } catch (const CppSQLite3Exception& e) {
    // Two windows of the host starting at once on a file that needs work: a deferred
    // transaction that must write while the other holds the write lock is refused at once
    // (each would wait for the other). Taking the write lock first waits the busy time-out,
    // and the sequence then finds the file as the other left it.
    if (e.Code() != SQLITE_BUSY || db_.InTransaction()) throw;
    // The backup of the first try is made again under the write lock.
    if (!backup_file_.empty()) platform::RemoveFile(backup_file_);
    RunOpenSequence(Transaction::kImmediate);
  }
  if (user_fields_.empty()) LoadUserFields();  // creates the default fields on the first run
}

void TPhoneBook::RunOpenSequence(Transaction::Kind kind) {
  // One transaction for the whole sequence: an upgrade that fails half-way leaves the file as
  // it was, and the next start tries again. Deferred at first, so that a current file on a
  // read-only medium still opens. What the file holds is read inside it, so another window's
  // start cannot change it in between.
  Transaction transaction(db_, kind);
  created_user_fields_table_ = false;
  backup_file_.clear();
  stored_version_ = {0, 0, 0, 0};
  const bool had_service = db_.TableExists("Service");
  if (had_service) stored_version_ = ParseVersion(LastVersionLabel());
  const bool upgrade =
      had_service && CompareVersion(stored_version_, ParseVersion(kProgramVersion)) == 1;
  try {
    if (upgrade) BackupOlderFile();
    if (!had_service) db_.Execute(kCreateServiceTable);
    CreateMissingTables();
    UpgradeFrom0935AndOlder();
    UpgradeFromBefore0940();
    UpgradePhotoColumn();
    UpgradeContactIdentity();
    CreateIndexes();
    WriteVersionRow();
    transaction.Commit();
  } catch (const TUpgradeFailed&) {
    throw;
  } catch (const CppSQLite3Exception& e) {
    // A deferred start that meets another's write lock is tried again (OpenSequence).
    if (!upgrade || (e.Code() == SQLITE_BUSY && kind == Transaction::kDeferred)) throw;
    throw TUpgradeFailed(e, false);
  }
}

void TPhoneBook::BackupOlderFile() {
  // A copy in memory is upgraded for reading only; the file keeps its backup of earlier starts.
  if (read_only_copy_) return;
  // The copy is made inside the open sequence's transaction: what it holds is what the upgrade
  // starts from, and no other window can change the file in between. Without it the upgrade does
  // not begin.
  const std::string backup = BackupFileName(database_file_, stored_version_, platform::NowLocal());
  try {
    db_.CopyTo(backup);
  } catch (const CppSQLite3Exception& e) {
    throw TUpgradeFailed(e, true);
  }
  backup_file_ = backup;
}

void TPhoneBook::CreateMissingTables() {
  for (const auto& table : DataTableDefinitions()) {
    if (db_.TableExists(table.name)) continue;
    if (table.name == "UserFieldsProperties") created_user_fields_table_ = true;
    db_.Execute(table.create);
  }
}

void TPhoneBook::UpgradeFrom0935AndOlder() {
  if (CompareVersion(stored_version_, kVersion0935) == 1 &&
      ColumnExists("PhoneBook", "PhoneHome")) {
    // Work and home phones were two columns; they become the pieces of one packed value.
    Transaction transaction(db_);
    db_.Execute("UPDATE PhoneBook SET PhoneHome=IFNULL(PhoneWork,'')||'|'||IFNULL(PhoneHome,'');");
    db_.Execute("UPDATE PhoneBook SET PhoneWork=NULL;");
    RebuildPhoneBookTable();
    transaction.Commit();
  } else if (stored_version_ == kVersion0935) {
    Transaction transaction(db_);
    std::vector<std::pair<int64_t, std::string>> merged;
    {
      CppSQLite3Statement rows(db_.Handle(), "SELECT ID,Reserved_1,Phone FROM PhoneBook;");
      while (rows.Step())
        merged.emplace_back(rows.ColumnInt64(0),
                            MergeWorkPhone(rows.ColumnText(1), rows.ColumnText(2)));
    }
    CppSQLite3Statement update(db_.Handle(), "UPDATE PhoneBook SET Phone=?1 WHERE ID=?2;");
    for (const auto& [id, phone] : merged) {
      update.Bind(1, phone);
      update.Bind(2, id);
      update.Execute();
    }
    db_.Execute("UPDATE PhoneBook SET Reserved_1=NULL;");
    transaction.Commit();
  }
}

void TPhoneBook::UpgradeFromBefore0940() {
  if (CompareVersion(stored_version_, kVersion0940) != 1 ||
      !ColumnExists("PhoneBook", "Reserved_1"))
    return;
  // Reserved_1 sits where Suffix is now; its old contents must not read as suffixes.
  Transaction transaction(db_);
  RebuildPhoneBookTable();
  db_.Execute("UPDATE PhoneBook SET Suffix=NULL;");
  transaction.Commit();
}

void TPhoneBook::UpgradePhotoColumn() {
  if (!ColumnExists("PhoneBook", "Photo")) {
    db_.Execute("ALTER TABLE PhoneBook ADD COLUMN Photo TEXT;");
    return;
  }
  // A Photo added as TEXT (by the upgrade of a file before 0.9.6.0) becomes LONGTEXT when the
  // file is next opened, also when that upgrade labelled it with a later version.
  if (CompareVersion(stored_version_, kVersion0960) == 1 ||
      CompareVersion(stored_version_, ParseVersion(kProgramVersion)) == -1)
    return;
  CppSQLite3Statement probe(db_.Handle(), "SELECT Photo FROM PhoneBook WHERE ID=NULL;");
  const bool long_text = probe.ColumnDeclType(0) == "LONGTEXT";
  if (!long_text) RebuildPhoneBookTable();
}

void TPhoneBook::CreateIndexes() {
  // The indexes only speed lookups up; a read-only file works without them.
  if (db_.IsReadOnly()) return;
  for (std::string_view index : IndexDefinitions()) db_.Execute(index);
}

std::string TPhoneBook::LastVersionLabel() {
  const int id = MaxId("Service");
  if (id == -1) return {};
  auto st = db_.Cached("SELECT Version FROM Service WHERE ID=?1;");
  st->Bind(1, id);
  return st->Step() ? st->ColumnText(0) : std::string();
}

bool TPhoneBook::WriteVersionRow() {
  if (LastVersionLabel() != kSchemaVersionLabel) {
    auto st = db_.Cached("INSERT INTO Service VALUES (NULL,?1,?2);");
    st->Bind(1, kSchemaVersionLabel);
    st->Bind(2, platform::NowLocal());
    st->Execute();
  }
  return LastVersionLabel() == kSchemaVersionLabel;
}

std::vector<std::string> TPhoneBook::ColumnNames(std::string_view table) {
  db_.CheckOpen();
  CppSQLite3Statement probe(db_.Handle(),
                            "SELECT * FROM " + std::string(table) + " WHERE ID=NULL;");
  std::vector<std::string> names;
  for (int i = 0; i < probe.ColumnCount(); ++i) names.push_back(probe.ColumnName(i));
  return names;
}

bool TPhoneBook::ColumnExists(std::string_view table, std::string_view column) {
  const auto names = ColumnNames(table);
  return std::find(names.begin(), names.end(), column) != names.end();
}

int TPhoneBook::MaxId(std::string_view table) {
  auto st = db_.Cached("SELECT MAX(ID) FROM " + std::string(table) + ";");
  if (!st->Step() || st->ColumnCount() < 1 || st->IsNull(0)) return -1;
  return st->ColumnInt(0);
}

void TPhoneBook::RebuildPhoneBookTable() {
  // Rows are copied by position: the i-th old column fills the i-th current one. Files from
  // before the Photo column have one column less; their columns fill the first ones and Photo
  // stays empty. A table with more columns than the current layout cannot be mapped, and the
  // INSERT fails.
  const std::vector<std::string> old_names = ColumnNames("PhoneBook");
  std::string sources;
  std::string targets;
  for (size_t i = 0; i < old_names.size(); ++i) {
    if (i) sources += ',';
    sources += QuoteIdentifier(old_names[i]);
    if (i < kPhoneBookColumns.size()) {
      if (i) targets += ',';
      targets += kPhoneBookColumns[i].name;
    }
  }
  if (old_names.size() > kPhoneBookColumns.size()) targets = PhoneBookColumnList();

  Transaction transaction(db_);
  const int64_t sequence = ReadSequence(db_, "PhoneBook");
  db_.Execute("ALTER TABLE PhoneBook RENAME TO PhoneBook_tmp;");
  db_.Execute("CREATE TABLE PhoneBook(" + PhoneBookDefinitionList() + ");");
  db_.Execute("INSERT INTO PhoneBook(" + targets + ") SELECT " + sources + " FROM PhoneBook_tmp;");
  db_.Execute("DROP TABLE PhoneBook_tmp;");
  KeepSequence(db_, "PhoneBook", sequence);
  transaction.Commit();
}

bool TPhoneBook::DropColumn(std::string_view table, std::string_view column, bool key_first) {
  db_.CheckOpen();
  std::string names;
  std::string definitions;
  {
    CppSQLite3Statement probe(db_.Handle(),
                              "SELECT * FROM " + std::string(table) + " WHERE ID=NULL;");
    bool first = true;
    for (int i = 0; i < probe.ColumnCount(); ++i) {
      const std::string name = probe.ColumnName(i);
      if (name == column) continue;
      if (!names.empty()) {
        names += ',';
        definitions += ',';
      }
      names += QuoteIdentifier(name);
      definitions += QuoteIdentifier(name) + " " + probe.ColumnDeclType(i);
      if (first && key_first) definitions += " PRIMARY KEY AUTOINCREMENT";
      first = false;
    }
  }
  const std::string table_name(table);
  Transaction transaction(db_);
  const int64_t sequence = ReadSequence(db_, table);
  db_.Execute("CREATE TEMPORARY TABLE t1_backup(" + definitions + ");");
  db_.Execute("INSERT INTO t1_backup SELECT " + names + " FROM " + table_name + ";");
  db_.Execute("DROP TABLE " + table_name + ";");
  db_.Execute("CREATE TABLE " + table_name + " (" + definitions + ");");
  db_.Execute("INSERT INTO " + table_name + " SELECT " + names + " FROM t1_backup;");
  db_.Execute("DROP TABLE t1_backup;");
  if (key_first) KeepSequence(db_, table, sequence);
  CreateIndexes();  // dropping the table dropped its indexes too
  transaction.Commit();
  return true;
}

}  // namespace linnet
