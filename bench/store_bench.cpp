// The phone book store against plain SQLite: adding contacts, resolving paths, listing a big
// folder and reading contacts. The floor does the same work with prepared statements straight on
// the SQLite interface, in one transaction, on a file of the same layout.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_table.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/transaction.h"

namespace linnet::bench {
namespace {

// The row labels and goal texts spell out 10,000 and 100 as literals, so they have to change along
// with these counts.
constexpr int kFolders = 100;
constexpr int kContactsPerFolder = 100;
constexpr int kContacts = kFolders * kContactsPerFolder;
constexpr int kSingleTransactionContacts = 200;
constexpr int kResolves = 100000;
constexpr int kListings = 20;
constexpr int kReads = 20000;

// --- The floor: plain SQLite ---

class RawDb {
 public:
  explicit RawDb(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) throw std::runtime_error("open " + file);
  }
  ~RawDb() { sqlite3_close(db_); }
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db_));
  }
  sqlite3* get() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

// Owns one prepared statement. It must be finalized before its RawDb closes, as sqlite3_close
// refuses a connection that still has statements; the benchmarks create statements after the
// connection, so they are destroyed first.
class RawStatement {
 public:
  RawStatement(const RawDb& db, const std::string& sql) {
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &st_, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(db.get()));
  }
  ~RawStatement() { sqlite3_finalize(st_); }
  void Text(int i, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary may be bound, as
    // FloorWriter::Add does with the joined Department and Office.
    sqlite3_bind_text(st_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Int(int i, int value) { sqlite3_bind_int(st_, i, value); }
  void Real(int i, double value) { sqlite3_bind_double(st_, i, value); }
  bool Row() { return sqlite3_step(st_) == SQLITE_ROW; }
  void Run() {
    if (sqlite3_step(st_) != SQLITE_DONE) throw std::runtime_error("step failed");
    Reset();
  }
  // sqlite3_reset keeps the bound values, so the second call sets them back to NULL.
  // FloorWriter::Add relies on this: a user field that the next contact lacks is stored as NULL
  // and not with the previous contact's value.
  void Reset() {
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
  }
  int IntAt(int i) { return sqlite3_column_int(st_, i); }
  double RealAt(int i) { return sqlite3_column_double(st_, i); }
  // NULL becomes an empty string. The text is fetched before its length, so that
  // sqlite3_column_bytes counts the UTF-8 form, and it is copied because the pointer dies with the
  // next step or reset.
  std::string TextAt(int i) {
    const auto* text = sqlite3_column_text(st_, i);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(st_, i)))
                : std::string();
  }
  sqlite3_stmt* get() const { return st_; }

 private:
  sqlite3_stmt* st_ = nullptr;
};

// --- Data ---

TPhoneRec MakeContact(int n, int skype_id, int anniversary_id) {
  // The record depends only on n and the two IDs, so store and floor write equal data. For n = 100
  // it has "Company 3" (100 % 97), table 20 (100 % 40), BirthDay 25100 and the anniversary 40100;
  // BirthDay starts over at n = 9000.
  TPhoneRec c;
  c.FirstName = "First" + std::to_string(n);
  c.LastName = "Last" + std::to_string(n);
  c.Company = "Company " + std::to_string(n % 97);
  c.Phone = "+49 30 " + std::to_string(1000000 + n) + "||" + "|";
  c.PhoneMobile = "|+49 170 " + std::to_string(2000000 + n) + "||";
  c.Email = "first" + std::to_string(n) + "@example.org|||";
  c.City = "Berlin||";
  c.Note = "Met at the conference, table " + std::to_string(n % 40);
  c.HasBirthDay = true;
  c.BirthDay = 25000 + n % 9000;
  TUserFieldValue skype;
  skype.PropertyID = skype_id;
  skype.Group = kGroupWork;
  skype.Text = "skype.user" + std::to_string(n);
  c.CustomWork.push_back(skype);
  TUserFieldValue anniversary;
  anniversary.PropertyID = anniversary_id;
  anniversary.Group = kGroupPerson;
  anniversary.Type = kFieldDate;
  anniversary.Date = 40000 + n % 3000;
  anniversary.HasDate = true;
  c.CustomPerson.push_back(anniversary);
  c.UnusedFields.emplace("GEO", ":52.5;13.4");
  return c;
}

std::string FolderPath(int folder) {
  char name[32];
  std::snprintf(name, sizeof name, "\\Folder %03d", folder);
  return name;
}

std::string ContactName(int n) { return "Contact " + std::to_string(n); }

// The rows AddItem writes for one contact, with the fewest statements plain SQLite needs.
class FloorWriter {
 public:
  // The statements are prepared once and reused for each contact. substr(3) drops the first three
  // characters of the column list, which BenchRead selects whole; what remains has to match the 24
  // parameters that Add binds, in number and order. ValuesSql gets the argument because the member
  // fields_ is declared last and is not yet bound when values_ is built.
  FloorWriter(RawDb& db, const std::vector<TUserFieldProperty>& fields)
      : db_(db),
        find_(db, "SELECT ID FROM Structure WHERE ParentID=?1 AND Name=?2;"),
        item_(db,
              "INSERT INTO Structure(ParentID,Name,Type,DateTime,DateTimeMod) "
              "VALUES(?1,?2,?3,?4,?5);"),
        contact_(db, "INSERT INTO PhoneBook(" + PhoneBookColumnList().substr(3) +
                         ") VALUES(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,"
                         "?17,?18,?19,?20,?21,?22,?23,?24);"),
        values_(db, ValuesSql(fields)),
        unused_(db, "INSERT INTO UnusedFields(ContactID,Name,Value) VALUES(?1,?2,?3);"),
        fields_(fields) {}

  int Find(int parent, const std::string& name) {
    find_.Int(1, parent);
    find_.Text(2, name);
    const int id = find_.Row() ? find_.IntAt(0) : -1;
    find_.Reset();
    return id;
  }

  int Insert(int parent, const std::string& name, int type) {
    item_.Int(1, parent);
    item_.Text(2, name);
    item_.Int(3, type);
    item_.Real(4, 45000.5);
    item_.Real(5, 45000.5);
    item_.Run();
    return static_cast<int>(sqlite3_last_insert_rowid(db_.get()));
  }

  void Add(const std::string& folder, const std::string& name, const TPhoneRec& c) {
    // Parent 0 is the root. The folder is looked up for each contact and inserted at its first
    // one: in BenchAdd contact 100 creates "Folder 001" and contacts 101 to 199 find it.
    int parent = Find(0, folder);
    if (parent < 0) parent = Insert(0, folder, 16);
    if (Find(parent, name) >= 0) throw std::runtime_error("exists");
    const int id = Insert(parent, name, 128);
    // Texts for parameters 2 to 17, in column order. The null at index 2 marks parameter 4, which
    // has no single field behind it and gets Department and Office joined by "|".
    const std::string* texts[] = {&c.Nickname, &c.Post,    nullptr,        &c.Company,
                                  &c.Suffix,   &c.Phone,   &c.PhoneMobile, &c.PhoneFax,
                                  &c.Email,    &c.WebPage, &c.Country,     &c.Region,
                                  &c.City,     &c.Address, &c.PostalCode,  &c.Note};
    contact_.Int(1, id);
    for (int i = 0; i < 16; ++i)
      contact_.Text(i + 2, texts[i] ? *texts[i] : c.Department + "|" + c.Office);
    contact_.Real(18, c.BirthDay);
    contact_.Text(19, c.FirstName);
    contact_.Text(20, c.MiddleName);
    contact_.Text(21, c.LastName);
    contact_.Text(22, c.Prefix);
    contact_.Int(23, 0);
    contact_.Text(24, c.Photo);
    contact_.Run();
    // One row for each group, even if the contact has no values in it; such a row holds only the
    // ID and the group, with NULL in the field columns.
    for (int group : kAllGroups) {
      values_.Int(1, id);
      values_.Int(2, group);
      for (const auto& value : *c.CustomList(group)) {
        for (size_t f = 0; f < fields_.size(); ++f) {
          // The parameter follows from the field's place in fields_, not from its ID: the field at
          // index 2 is ?5, as ?1 and ?2 hold the contact and the group. A value whose PropertyID
          // matches no field is left out.
          if (fields_[f].ID != value.PropertyID) continue;
          const int parameter = static_cast<int>(f) + 3;
          if (value.Type == kFieldText)
            values_.Text(parameter, value.Text);
          else
            values_.Real(parameter, value.Date);
        }
      }
      values_.Run();
    }
    for (const auto& [key, value] : c.UnusedFields) {
      unused_.Int(1, id);
      unused_.Text(2, key);
      unused_.Text(3, value);
      unused_.Run();
    }
  }

 private:
  // Column and parameter lists grow together in the order of fields, which the index + 3 in Add
  // depends on. Two fields give two columns after ContactID and FieldGroup, with
  // VALUES(?1,?2,?3,?4).
  static std::string ValuesSql(const std::vector<TUserFieldProperty>& fields) {
    std::string names = "ContactID,FieldGroup";
    std::string parameters = "?1,?2";
    for (size_t i = 0; i < fields.size(); ++i) {
      names += "," + UserFieldColumn(fields[i].ID);
      parameters += ",?" + std::to_string(i + 3);
    }
    return "INSERT INTO UserFieldsValues(" + names + ") VALUES(" + parameters + ");";
  }

  RawDb& db_;
  RawStatement find_, item_, contact_, values_, unused_;
  const std::vector<TUserFieldProperty>& fields_;
};

struct Contacts {
  std::vector<TPhoneRec> records;
  int skype = 0, anniversary = 0;
};

Contacts MakeContacts(const TPhoneBook& book, int count) {
  Contacts contacts;
  // A value is tied to its field by PropertyID, so the IDs are asked of the book. Both fields must
  // exist in it, because the result is dereferenced at once.
  contacts.skype = book.FindUserField(&TUserFieldProperty::vCardAttr, "X-SKYPE")->ID;
  contacts.anniversary = book.FindUserField(&TUserFieldProperty::vCardAttr, "X-ANNIVERSARY")->ID;
  for (int n = 0; n < count; ++n)
    contacts.records.push_back(MakeContact(n, contacts.skype, contacts.anniversary));
  return contacts;
}

int AddToStore(TPhoneBook& book, const std::string& path, const TPhoneRec& contact) {
  TItemProperties item;
  item.Name = path;
  item.Type = kAttrNormal;
  item.DateTime = item.DateTimeMod = 45000.5;
  const int id = book.AddItem(item, &contact).ID;
  if (id < 0) throw std::runtime_error("AddItem refused " + path);
  return id;
}

// --- The benchmarks ---

Row BenchAdd(const std::string& folder, std::vector<int>& ids) {
  TPhoneBook book(folder + "/store.db", nullptr, nullptr);
  const Contacts contacts = MakeContacts(book, kContacts);
  Row row;
  row.operation = "add contact, 10,000 in 100 folders, batch";
  row.count = kContacts;
  row.store_seconds = Seconds([&] {
    // One transaction around the adds, its commit inside the timed part. Contact 1234 goes to
    // "\Folder 012\Contact 1234", and ids keeps the order of n for BenchRead.
    Transaction batch(book.Database());
    for (int n = 0; n < kContacts; ++n)
      ids.push_back(AddToStore(book, FolderPath(n / kContactsPerFolder) + "\\" + ContactName(n),
                               contacts.records[static_cast<size_t>(n)]));
    batch.Commit();
  });

  // The floor writes into a file that the store laid out, so both have the same columns.
  std::vector<TUserFieldProperty> fields;
  { fields = TPhoneBook(folder + "/floor.db", nullptr, nullptr).UserFields(); }
  RawDb raw(folder + "/floor.db");
  row.floor_seconds = Seconds([&] {
    // Made inside the timed part, so preparing the statements counts for the floor; it is
    // destroyed before raw closes.
    FloorWriter writer(raw, fields);
    raw.Exec("BEGIN IMMEDIATE;");
    for (int n = 0; n < kContacts; ++n)
      writer.Add(FolderPath(n / kContactsPerFolder).substr(1), ContactName(n),
                 contacts.records[static_cast<size_t>(n)]);
    raw.Exec("COMMIT;");
  });
  // The text cuts off fractions of a millisecond, while the test uses the exact seconds: 0.8567 s
  // prints 856 ms and meets the goal.
  row.goal =
      "10,000 in < 1 s (" + std::to_string(static_cast<int>(row.store_seconds * 1000)) + " ms)";
  row.goal_met = row.store_seconds < 1.0;
  return row;
}

Row BenchAddOneByOne(const std::string& folder) {
  TPhoneBook book(folder + "/single.db", nullptr, nullptr);
  const Contacts contacts = MakeContacts(book, kSingleTransactionContacts);
  Row row;
  row.operation = "add contact, each its own transaction";
  row.count = kSingleTransactionContacts;
  row.store_seconds = Seconds([&] {
    for (int n = 0; n < kSingleTransactionContacts; ++n)
      AddToStore(book, "\\One\\" + ContactName(n), contacts.records[static_cast<size_t>(n)]);
  });
  std::vector<TUserFieldProperty> fields;
  { fields = TPhoneBook(folder + "/single_floor.db", nullptr, nullptr).UserFields(); }
  RawDb raw(folder + "/single_floor.db");
  // Unlike in BenchAdd, the statements are prepared before the clock starts, so only the 200
  // transactions are timed.
  FloorWriter writer(raw, fields);
  row.floor_seconds = Seconds([&] {
    for (int n = 0; n < kSingleTransactionContacts; ++n) {
      raw.Exec("BEGIN IMMEDIATE;");
      writer.Add("One", ContactName(n), contacts.records[static_cast<size_t>(n)]);
      raw.Exec("COMMIT;");
    }
  });
  return row;
}

// Lookups outside a transaction take and drop the file lock once per call; the floor holds one
// transaction across all calls. Rows marked "under one read lock" hold a ReadScope around the
// loop, as a caller may do for a burst of lookups (a listing with its items' details).
Row BenchResolve(const std::string& folder, bool one_lock) {
  const std::string file = folder + "/store.db";
  const std::vector<std::string> pieces = {"L1", "L2", "L3", "L4", "Deep Contact"};
  const std::string path = "\\L1\\L2\\L3\\L4\\Deep Contact";
  int want = 0;
  Row row;
  row.operation = one_lock ? "resolve path, depth 5, under one read lock" : "resolve path, depth 5";
  row.count = kResolves;
  {
    TPhoneBook book(file, nullptr, nullptr);
    TPhoneRec deep;
    deep.FirstName = "Deep";
    want = book.ResolvePath(path);
    if (want < 0) want = AddToStore(book, path, deep);
    row.store_seconds = Seconds([&] {
      // The ReadScope is made within the timed part, so taking and releasing its lock counts too;
      // without one_lock the optional stays empty.
      std::optional<ReadScope> hold;
      if (one_lock) hold.emplace(book.Database());
      for (int i = 0; i < kResolves; ++i)
        if (book.ResolvePath(path) != want) throw std::runtime_error("resolve");
    });
  }
  RawDb raw(file);
  RawStatement find(raw, "SELECT ID FROM Structure WHERE ParentID=?1 AND Name=?2;");
  row.floor_seconds = Seconds([&] {
    raw.Exec("BEGIN;");
    for (int i = 0; i < kResolves; ++i) {
      int id = 0;
      // Each piece is one query with the ID found so far as parent, starting from 0, so a path
      // costs five queries and the loop 500,000. The result must equal the store's ID.
      for (const std::string& piece : pieces) {
        find.Int(1, id);
        find.Text(2, piece);
        id = find.Row() ? find.IntAt(0) : -1;
        find.Reset();
      }
      if (id != want) throw std::runtime_error("floor resolve");
    }
    raw.Exec("COMMIT;");
  });
  return row;
}

Row BenchList(const std::string& folder) {
  const std::string file = folder + "/store.db";
  Row row;
  row.operation = "list a folder of 10,000 items";
  row.count = kListings;
  int big = 0;
  {
    TPhoneBook book(file, nullptr, nullptr);
    const Contacts contacts = MakeContacts(book, kContacts);
    // Filling \Big is setup and not timed. It has to be committed before raw, a second connection,
    // can see the rows.
    Transaction batch(book.Database());
    for (int n = 0; n < kContacts; ++n)
      AddToStore(book, "\\Big\\" + ContactName(n), contacts.records[static_cast<size_t>(n)]);
    batch.Commit();
    big = book.ResolvePath("\\Big");
    size_t listed = 0;
    row.store_seconds = Seconds([&] {
      for (int i = 0; i < kListings; ++i) listed += book.ListChildNames("\\Big").size();
    });
    // 20 listings of 10,000 names must add up to 200,000, so a short listing cannot pass as a fast
    // one.
    if (listed != static_cast<size_t>(kListings) * kContacts) throw std::runtime_error("listing");
  }
  RawDb raw(file);
  RawStatement names(raw, "SELECT Name FROM Structure WHERE ParentID=?1;");
  row.floor_seconds = Seconds([&] {
    for (int i = 0; i < kListings; ++i) {
      std::vector<std::string> list;
      names.Int(1, big);
      while (names.Row()) list.push_back("\\Big\\" + names.TextAt(0));
      names.Reset();
      if (list.size() != static_cast<size_t>(kContacts)) throw std::runtime_error("floor list");
    }
  });
  // The mean over the listings: 0.3 s for 20 gives 15.0 ms, which meets the goal; exactly 20 ms
  // would not.
  const double ms = row.store_seconds * 1000 / kListings;
  char goal[64];
  std::snprintf(goal, sizeof goal, "< 20 ms per listing (%.1f ms)", ms);
  row.goal = goal;
  row.goal_met = ms < 20;
  return row;
}

Row BenchRead(const std::string& folder, const std::vector<int>& ids, bool one_lock) {
  const std::string file = folder + "/store.db";
  Row row;
  row.operation =
      one_lock ? "read contact with extras, under one read lock" : "read contact with extras";
  row.count = kReads;
  std::vector<TUserFieldProperty> fields;
  {
    TPhoneBook book(file, nullptr, nullptr);
    fields = book.UserFields();
    TPhoneRec contact;
    row.store_seconds = Seconds([&] {
      std::optional<ReadScope> hold;
      if (one_lock) hold.emplace(book.Database());
      // The index wraps around ids, which must not be empty: 20,000 reads over 10,000 IDs read
      // each contact twice, in the order they were added.
      for (int i = 0; i < kReads; ++i)
        if (!book.ReadContact(ids[static_cast<size_t>(i) % ids.size()], contact, true))
          throw std::runtime_error("read");
    });
  }
  RawDb raw(file);
  std::string values_sql = "SELECT ID,FieldGroup";
  for (const auto& field : fields) values_sql += "," + UserFieldColumn(field.ID);
  values_sql += " FROM UserFieldsValues WHERE ContactID=?1;";
  RawStatement contact_row(
      raw, "SELECT " + PhoneBookColumnList() + " FROM PhoneBook WHERE StructureID=?1;");
  RawStatement times(raw, "SELECT DateTime,DateTimeMod FROM Structure WHERE ID=?1;");
  RawStatement values(raw, values_sql);
  RawStatement unused(raw, "SELECT Name,Value FROM UnusedFields WHERE ContactID=?1;");
  row.floor_seconds = Seconds([&] {
    raw.Exec("BEGIN;");
    for (int i = 0; i < kReads; ++i) {
      const int id = ids[static_cast<size_t>(i) % ids.size()];
      std::vector<std::string> texts;
      contact_row.Int(1, id);
      if (!contact_row.Row()) throw std::runtime_error("floor read");
      for (int c = 0; c < kPhoneBookColumnCount; ++c) texts.push_back(contact_row.TextAt(c));
      contact_row.Reset();
      times.Int(1, id);
      if (times.Row()) texts.push_back(std::to_string(times.RealAt(1)));
      times.Reset();
      values.Int(1, id);
      // The floor writes one such row per group. The column type is asked before TextAt, because
      // SQLite leaves it undefined once a value has been converted to text.
      while (values.Row())
        for (int c = 0; c < sqlite3_column_count(values.get()); ++c)
          if (sqlite3_column_type(values.get(), c) != SQLITE_NULL)
            texts.push_back(values.TextAt(c));
      values.Reset();
      unused.Int(1, id);
      while (unused.Row()) texts.push_back(unused.TextAt(0) + unused.TextAt(1));
      unused.Reset();
    }
    raw.Exec("COMMIT;");
  });
  return row;
}

}  // namespace

// Returns 0 when the goals are met and 2 when one is missed. BenchAdd has to run before BenchRead,
// which takes its contacts from ids and store.db. The table is printed after the last benchmark,
// so an exception from one of them reaches the caller with no rows shown.
int RunStoreBench(const std::string& work_folder) {
  namespace fs = std::filesystem;
  const fs::path folder =
      work_folder.empty() ? fs::temp_directory_path() / ("linnet-bench-" + std::to_string(getpid()))
                          : fs::path(work_folder);
  // Old contents go first, so the databases start empty. This deletes a work folder named by the
  // caller with everything in it.
  fs::remove_all(folder);
  fs::create_directories(folder);
  const std::string dir = folder.string();

  std::vector<int> ids;
  std::vector<Row> rows;
  rows.push_back(BenchAdd(dir, ids));
  rows.push_back(BenchAddOneByOne(dir));
  rows.push_back(BenchResolve(dir, false));
  rows.push_back(BenchResolve(dir, true));
  rows.push_back(BenchList(dir));
  rows.push_back(BenchRead(dir, ids, false));
  rows.push_back(BenchRead(dir, ids, true));

  PrintHeader("Phone book store (floor: the same statements on plain SQLite, one transaction)");
  bool all_met = true;
  for (const Row& row : rows) {
    PrintRow(row);
    all_met = all_met && row.goal_met;
  }
  // A folder given by the caller keeps its databases. An exception skips this line, so the
  // temporary folder then stays as well.
  if (work_folder.empty()) fs::remove_all(folder);
  return all_met ? 0 : 2;
}

}  // namespace linnet::bench
