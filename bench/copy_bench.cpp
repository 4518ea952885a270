// Copy in and copy out as the host does them: a generated file of 10,000 phone-style cards
// (about 13 MB) imported through FsPutFileW into a module attached in a folder of its own, and
// every contact exported again through FsGetFileW on the export item.
//
// The floor of the import is plain SQLite: the same contacts (as the vCard mapping makes them)
// inserted with prepared statements in one transaction, in the same run, as the same rows the
// import writes: into a phone book's tables and indexes, a Structure row, a PhoneBook row, the
// identity row (its UID) and the four custom value rows of every contact. A second line compares
// with the Structure and PhoneBook rows alone in bare tables. The floor parses nothing: the
// import's figure includes reading and mapping the file (the mapping runs a few batches ahead on
// two threads, so with cores to spare it overlaps the storing). The export has no floor; its goal
// is a time.
//
// The import is also measured as the host meets it the first time: wfxhost, started afresh,
// loads a copy of the module, copies the file in and unloads the module (bench/fresh_import.h).
// That figure pays for everything a fresh process pays (first touches of memory, a new phone
// book, the module's attach and detach) and is held against the same floor. The generated names
// repeat (128 names for 10,000 cards), so most cards are namesakes of earlier ones and are looked
// up as such. Last, the same file is imported again into the phone book that holds it: every
// card is found to be its own contact with nothing new, which the figure holds only when the
// import asked nothing, added nothing and its report counts every card as identical and nothing
// else.
// Usage: copy_bench [work folder]
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf.h"
#include "bench_table.h"
#include "fresh_import.h"
#include "peak_memory.h"
#include "platform/code_page.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "store/contact_name.h"
#include "store/contact_uid.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "store/user_field.h"
#include "tests/vcard/sample_cards.h"
#include "vcard/import_mapping.h"
#include "vcard/reader.h"
#include "vcard/value_decoder.h"

namespace linnet::bench {
namespace {

// The windows the module showed since the benchmark last looked: their descriptions.
std::vector<std::string> shown_windows;

}  // namespace
}  // namespace linnet::bench

// The import asks before it takes many contacts; the benchmark plays the user and says Yes. Its
// report is taken with its first button.
extern "C" __attribute__((visibility("default"))) int LinnetEmuModalForm(const char* description,
                                                                         char* answer, int size) {
  const std::string_view text(description);
  linnet::bench::shown_windows.emplace_back(text);
  std::string click = "click btYes\n";
  if (text.find("\nbutton btYes ") == std::string_view::npos) {
    if (const size_t at = text.find("\nbutton "); at != std::string_view::npos) {
      const size_t name = at + 8;
      click = "click " + std::string(text.substr(name, text.find(' ', name) - name)) + "\n";
    }
  }
  if (size <= static_cast<int>(click.size())) return 0;
  std::memcpy(answer, click.c_str(), click.size() + 1);
  return 1;
}

namespace linnet::bench {
namespace {

// What a message says before its first argument ("%0", "%1"...).
std::string TextBeforeArguments(const std::string& message) {
  return message.substr(0, message.find('%'));
}

// Whether the windows shown are the report of an import that found all `cards` identical and
// nothing else (no question, no card new, updated, merged, kept or skipped).
bool ReportsAllIdentical(const std::vector<std::string>& windows, size_t cards) {
  if (windows.size() != 1 || !Module() || !Module()->Language) return false;
  const TLanguage& language = *Module()->Language;
  const std::string& report = windows.front();
  if (report.find(FormatText(language.Message(TMessage::kImportCountIdentical),
                             {std::to_string(cards)})) == std::string::npos)
    return false;
  for (TMessage other : {TMessage::kImportCountNew, TMessage::kImportCountUpdated,
                         TMessage::kImportCountMerged, TMessage::kImportCountKeptBoth,
                         TMessage::kImportCountReplaced, TMessage::kImportCountSkipped}) {
    if (report.find(TextBeforeArguments(language.Message(other))) != std::string::npos)
      return false;
  }
  return true;
}

namespace fs = std::filesystem;

constexpr int kContacts = 10000;
constexpr int kRuns = 3;

// Runs one statement of the floor's set-up; the floor must not measure a half-made table.
void Exec(sqlite3* db, const std::string& sql) {
  char* error = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::fprintf(stderr, "floor: %s: %s\n", sql.c_str(), error ? error : "");
    sqlite3_free(error);
    std::exit(1);
  }
}

// What the floor writes per contact.
enum class FloorRows {
  kContactRows,  // a Structure row and a PhoneBook row into bare tables
  kSameRows,     // every row the import writes, into the phone book's tables and indexes
};

// Plain SQLite inserts of the contacts' rows in one transaction, with prepared statements.
// kSameRows is the fair floor of the import: the tables and indexes of a phone book with the
// default custom fields, and per contact the Structure row, the PhoneBook row and the four
// custom value rows (one per group, NULL values) that every stored contact has.
double FloorSeconds(const fs::path& file, const std::vector<TPhoneRec>& contacts, FloorRows rows) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  int value_columns = 0;
  if (rows == FloorRows::kSameRows) {
    for (const TableDefinition& table : DataTableDefinitions()) Exec(db, table.create);
    for (std::string_view index : IndexDefinitions()) Exec(db, std::string(index));
    Exec(db,
         "CREATE TABLE ContactIdentity(StructureID INTEGER PRIMARY KEY,UID TEXT NOT NULL,"
         "Made INTEGER NOT NULL DEFAULT 0);");
    Exec(db, "CREATE INDEX ContactIdentityUID ON ContactIdentity(UID);");
    TPhoneBook book((file.parent_path() / "fields.db").string(), nullptr, nullptr);
    for (const TUserFieldProperty& field : book.UserFields())
      Exec(db, "ALTER TABLE UserFieldsValues ADD COLUMN Field" + std::to_string(++value_columns) +
                   (field.Type == kFieldDate ? " REAL;" : " TEXT;"));
  } else {
    Exec(db,
         "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID INTEGER,"
         "Name TEXT,Type INTEGER,DateTime REAL,DateTimeMod REAL);");
    Exec(db, "CREATE TABLE PhoneBook(" + PhoneBookDefinitionList() + ");");
  }
  std::string insert = "INSERT INTO PhoneBook VALUES(NULL";
  for (size_t i = 1; i < kPhoneBookColumns.size(); ++i) insert += ",?";
  insert += ");";
  std::string values_insert = "INSERT INTO UserFieldsValues VALUES(NULL,?,?";
  for (int i = 0; i < value_columns; ++i) values_insert += ",?";
  values_insert += ");";
  // The UIDs the import makes, made here outside the clock.
  std::vector<std::string> uids;
  for (size_t i = 0; i < contacts.size(); ++i) uids.push_back(NewContactUid());
  const double seconds = Seconds([&] {
    sqlite3_stmt* identity = nullptr;
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* row = nullptr;
    sqlite3_stmt* values = nullptr;
    Exec(db, "BEGIN;");
    sqlite3_prepare_v2(db, "INSERT INTO Structure VALUES(NULL,1,?,32,45000,45000);", -1, &item,
                       nullptr);
    sqlite3_prepare_v2(db, insert.c_str(), -1, &row, nullptr);
    if (rows == FloorRows::kSameRows) {
      sqlite3_prepare_v2(db, values_insert.c_str(), -1, &values, nullptr);
      sqlite3_prepare_v2(db, "INSERT INTO ContactIdentity VALUES(?,?,1);", -1, &identity, nullptr);
    }
    size_t n = 0;
    for (const TPhoneRec& c : contacts) {
      const std::string name = ContactFullName(nullptr, c);
      sqlite3_bind_text(item, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(item);
      sqlite3_reset(item);
      const sqlite3_int64 id = sqlite3_last_insert_rowid(db);
      const std::string department = c.Department + "|" + c.Office;
      const std::string texts[] = {c.Nickname, c.Post,    department,    c.Company,
                                   c.Suffix,   c.Phone,   c.PhoneMobile, c.PhoneFax,
                                   c.Email,    c.WebPage, c.Country,     c.Region,
                                   c.City,     c.Address, c.PostalCode,  c.Note};
      int index = 1;
      sqlite3_bind_int64(row, index++, id);
      for (const std::string& text : texts)
        sqlite3_bind_text(row, index++, text.c_str(), -1, SQLITE_TRANSIENT);
      if (c.HasBirthDay)
        sqlite3_bind_double(row, index++, c.BirthDay);
      else
        sqlite3_bind_null(row, index++);
      for (const std::string* text : {&c.FirstName, &c.MiddleName, &c.LastName, &c.Prefix})
        sqlite3_bind_text(row, index++, text->c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(row, index++, 1);
      sqlite3_bind_text(row, index++, c.Photo.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(row);
      sqlite3_reset(row);
      if (!values) continue;
      sqlite3_bind_int64(identity, 1, id);
      sqlite3_bind_text(identity, 2, uids[n++].c_str(), -1, SQLITE_STATIC);
      sqlite3_step(identity);
      sqlite3_reset(identity);
      for (int group : kAllGroups) {
        sqlite3_bind_int64(values, 1, id);
        sqlite3_bind_int(values, 2, group);
        sqlite3_step(values);
        sqlite3_reset(values);
      }
    }
    sqlite3_finalize(item);
    sqlite3_finalize(row);
    sqlite3_finalize(values);
    sqlite3_finalize(identity);
    Exec(db, "COMMIT;");
  });
  sqlite3_close(db);
  return seconds;
}

// The contacts of the file as the import maps them, for the floor (outside the clock).
std::vector<TPhoneRec> MappedContacts(const std::string& text) {
  TVCardDocument document;
  ReadVCardBytes(text, TUtf8WithoutCharset::kWhenCardDeclaresUtf8, document);
  const TValueDecoder decoder(platform::AnsiCodePage(), document.UnicodeText);
  return MapVCardRecords(document, decoder, {});
}

int Run(const fs::path& work) {
  fs::remove_all(work);
  fs::create_directories(work);
  const fs::path cards = work / "cards.vcf";
  testing::TSampleCardsOptions options;
  options.Contacts = kContacts;
  // Names repeat as they do in a company (128 names for 10,000 people); no two namesakes share
  // an e-mail address or a telephone number, so each card is a contact of its own.
  const std::string text = testing::MakeSampleCards(options);
  std::ofstream(cards, std::ios::binary) << text;
  const double megabytes = static_cast<double>(fs::file_size(cards)) / 1e6;

  // Each figure is the best of a few runs, each in a fresh folder: the machine is shared, and
  // the best run is the one least disturbed.
  double import_seconds = 1e30, export_seconds = 1e30, again_seconds = 1e30;
  double floor_seconds = 1e30, contact_rows_seconds = 1e30, fresh_seconds = 1e30;
  // The peaks of the whole process during each operation, the highest of the runs.
  double import_peak = -1, again_peak = -1, export_peak = -1, fresh_peak = -1;
  double held = 0;  // what the benchmark itself holds before an operation
  const auto peak = [&held](double& highest, auto&& operation) {
    ResetPeakMemory();
    held = std::max(held, ResidentMemoryMB());
    const double seconds = Seconds(operation);
    highest = std::max(highest, PeakMemoryMB());
    return seconds;
  };
  size_t imported = 0;
  bool fresh_whole = true, again_identical = true;
  const std::vector<TPhoneRec> contacts = MappedContacts(text);
  for (int run = 0; run < kRuns; ++run) {
    const fs::path folder = work / std::to_string(run);
    fs::create_directories(folder);
    AttachModule((folder / "Linnet.wfx").string());
    if (!Module()->FileSystem) return 1;
    std::u16string local = Utf8ToUtf16(cards.string());
    std::u16string remote = Utf8ToUtf16("\\Import\\cards.vcf");
    remote.resize(host::kMaxPath);
    import_seconds = std::min(
        import_seconds, peak(import_peak, [&] { FsPutFileW(local.data(), remote.data(), 0); }));
    imported = Module()->PhoneBook->ListContactIds().size();
    // The same file into the phone book that now holds it: every card is found identical.
    remote = Utf8ToUtf16("\\Import\\cards.vcf");
    remote.resize(host::kMaxPath);
    int again = -1;
    shown_windows.clear();
    again_seconds =
        std::min(again_seconds, peak(again_peak, [&] {
                   again = FsPutFileW(local.data(), remote.data(), host::kCopyFlagOverwrite);
                 }));
    // The many-contacts question is asked again; the report is the one other window.
    const std::string many =
        TextBeforeArguments(Module()->Language->Message(TMessage::kImportManyContacts));
    if (!shown_windows.empty() && shown_windows.front().find(many) != std::string::npos)
      shown_windows.erase(shown_windows.begin());
    again_identical = again_identical && again == 0 &&
                      Module()->PhoneBook->ListContactIds().size() == imported &&
                      ReportsAllIdentical(shown_windows, imported);

    std::u16string item = Utf8ToUtf16("\\# Export all in one file");
    std::u16string out = Utf8ToUtf16((folder / "export.vcf").string());
    out.resize(host::kMaxPath);
    host::RemoteInfo info{};
    export_seconds =
        std::min(export_seconds, peak(export_peak, [&] {
                   FsGetFileW(item.data(), out.data(), host::kCopyFlagOverwrite, &info);
                 }));
    DetachModule();

    floor_seconds =
        std::min(floor_seconds, FloorSeconds(folder / "floor.db", contacts, FloorRows::kSameRows));
    contact_rows_seconds =
        std::min(contact_rows_seconds,
                 FloorSeconds(folder / "contact_rows.db", contacts, FloorRows::kContactRows));
    fs::remove_all(folder);
    const TFreshImport fresh = FreshImport(LINNET_BENCH_WFXHOST, LINNET_BENCH_MODULE, cards, work);
    fresh_seconds = std::min(fresh_seconds, fresh.seconds);
    fresh_peak = std::max(fresh_peak, fresh.peak_mb);
    fresh_whole = fresh_whole && fresh.answered && fresh.contacts == kContacts;
  }

  std::printf("\nCopy in and out: %d cards, %.1f MB; %zu contacts imported\n", kContacts, megabytes,
              imported);
  PrintHeader("contacts per second");
  PrintRow({"import through FsPutFileW (one file)", import_seconds, floor_seconds,
            static_cast<int>(imported), "under 0.5 s and at least half the floor's rate",
            import_seconds < 0.5 && import_seconds <= 2 * floor_seconds, import_peak});
  PrintRow({"  against Structure and PhoneBook rows only", import_seconds, contact_rows_seconds,
            static_cast<int>(imported), "", true});
  PrintRow({"the same file again (all identical)", again_seconds, floor_seconds,
            static_cast<int>(imported), "all identical, nothing added", again_identical,
            again_peak});
  PrintRow({"import in a fresh wfxhost (load, put, unload)", fresh_seconds, floor_seconds,
            kContacts, "within 1.6 times the floor's time", fresh_seconds <= 1.6 * floor_seconds,
            fresh_peak});
  if (!fresh_whole) std::printf("fresh wfxhost: the import was not whole\n");
  std::printf(
      "(peak MB: the whole process's peak during the operation; the benchmark holds %.0f MB "
      "of its own before it, a fresh wfxhost nothing)\n",
      held);
  PrintRow({"export through FsGetFileW (export item)", export_seconds, 0, kContacts, "under 0.3 s",
            export_seconds < 0.3, export_peak});
  fs::remove_all(work);
  return imported == static_cast<size_t>(kContacts) && fresh_whole && again_identical ? 0 : 1;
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
