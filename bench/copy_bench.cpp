// Copy in and copy out as the host does them: a generated file of 10,000 phone-style cards
// (about 13 MB) imported through FsPutFileW into a module attached in a folder of its own, and
// every contact exported again through FsGetFileW on the export item.
//
// The floor of the import is plain SQLite: the same contacts (as the vCard mapping makes them)
// inserted into Structure and PhoneBook with two prepared statements in one transaction, in the
// same run. The export has no floor; its goal is a time.
// Usage: copy_bench [work folder]
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/utf.h"
#include "bench_table.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/vcard/sample_cards.h"

// The import asks before it takes many contacts; the benchmark plays the user and says Yes.
extern "C" __attribute__((visibility("default"))) int LinnetEmuModalForm(const char*, char* answer,
                                                                         int size) {
  const char kYes[] = "click btYes\n";
  if (size < static_cast<int>(sizeof kYes)) return 0;
  std::memcpy(answer, kYes, sizeof kYes);
  return 1;
}

namespace linnet::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kContacts = 10000;

// Plain SQLite inserts of the contacts' rows in one transaction.
double FloorSeconds(const fs::path& file, const std::vector<TPhoneRec>& contacts) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID INTEGER,"
               "Name TEXT,Type INTEGER,DateTime REAL,DateTimeMod REAL);",
               nullptr, nullptr, nullptr);
  std::string create = "CREATE TABLE PhoneBook(";
  std::string insert = "INSERT INTO PhoneBook VALUES(NULL";
  for (size_t i = 0; i < kPhoneBookColumns.size(); ++i) {
    create += std::string(i ? "," : "") + std::string(kPhoneBookColumns[i].name) + " " +
              std::string(kPhoneBookColumns[i].type);
    if (i) insert += ",?";
  }
  sqlite3_exec(db, (create + ");").c_str(), nullptr, nullptr, nullptr);
  insert += ");";
  return Seconds([&] {
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO Structure VALUES(NULL,1,?,32,45000,45000);", -1, &item,
                       nullptr);
    sqlite3_prepare_v2(db, insert.c_str(), -1, &row, nullptr);
    for (const TPhoneRec& c : contacts) {
      const std::string name = c.FirstName + " " + c.LastName;
      sqlite3_bind_text(item, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(item);
      sqlite3_reset(item);
      const std::string texts[] = {c.Nickname, c.Post,    c.Department,  c.Company,
                                   c.Suffix,   c.Phone,   c.PhoneMobile, c.PhoneFax,
                                   c.Email,    c.WebPage, c.Country,     c.Region,
                                   c.City,     c.Address, c.PostalCode,  c.Note};
      int index = 1;
      sqlite3_bind_int64(row, index++, sqlite3_last_insert_rowid(db));
      for (const std::string& text : texts)
        sqlite3_bind_text(row, index++, text.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(row, index++, c.BirthDay);
      for (const std::string* text : {&c.FirstName, &c.MiddleName, &c.LastName, &c.Prefix})
        sqlite3_bind_text(row, index++, text->c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(row, index++, 1);
      sqlite3_bind_text(row, index++, c.Photo.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(row);
      sqlite3_reset(row);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(row);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  });
  sqlite3_close(db);
}

int Run(const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path cards = work / "cards.vcf";
  testing::TSampleCardsOptions options;
  options.Contacts = kContacts;
  // The generator repeats names; a number in front of each family name makes every card a
  // contact of its own, as in a real address book (equal names would be replaced, not added).
  std::string text = testing::MakeSampleCards(options);
  const std::string n_line = "\r\nN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:";
  int number = 0;
  for (size_t at = text.find(n_line); at != std::string::npos; at = text.find(n_line, at + 1))
    text.insert(at + n_line.size(), std::to_string(++number) + " ");
  std::ofstream(cards, std::ios::binary) << text;
  const double megabytes = static_cast<double>(fs::file_size(cards)) / 1e6;

  Module().Attach((work / "Linnet.wfx").string());
  if (!Module().file_system) return 1;
  std::u16string local = Utf8ToUtf16(cards.string());
  std::u16string remote = Utf8ToUtf16("\\Import\\cards.vcf");
  remote.resize(host::kMaxPath);
  const double import_seconds = Seconds([&] { FsPutFileW(local.data(), remote.data(), 0); });
  const size_t imported = Module().phone_book->ListContactIds().size();

  std::u16string item = Utf8ToUtf16("\\# Export all in one file");
  std::u16string out = Utf8ToUtf16((work / "export.vcf").string());
  out.resize(host::kMaxPath);
  host::RemoteInfo info{};
  const double export_seconds =
      Seconds([&] { FsGetFileW(item.data(), out.data(), host::kCopyFlagOverwrite, &info); });
  Module().Detach();

  const double floor_seconds =
      FloorSeconds(work / "floor.db", testing::MakeSampleContacts(options));

  std::printf("\nCopy in and out: %d cards, %.1f MB; %zu contacts imported\n", kContacts, megabytes,
              imported);
  PrintHeader("contacts per second");
  PrintRow({"import through FsPutFileW (one file)", import_seconds, floor_seconds,
            static_cast<int>(imported), "under 0.5 s and at least half the floor's rate",
            import_seconds < 0.5 && import_seconds <= 2 * floor_seconds});
  PrintRow({"export through FsGetFileW (export item)", export_seconds, 0, kContacts, "under 0.3 s",
            export_seconds < 0.3});
  fs::remove_all(work);
  return imported == static_cast<size_t>(kContacts) ? 0 : 1;
}

}  // namespace
}  // namespace linnet::bench

int main(int argc, char** argv) {
  const std::filesystem::path work = argc > 1
                                         ? std::filesystem::path(argv[1])
                                         : std::filesystem::temp_directory_path() /
                                               ("linnet-copy-bench-" + std::to_string(::getpid()));
  return linnet::bench::Run(work);
}
