// Faults at every call that reaches the disk. Each operation of many rows runs once for every N,
// with the N-th call of SQLite's file layer failing (once, then again with every later call
// failing too, until the entry point returns), as SQLite's own I/O-error tests do. After each
// run, with the module still loaded:
//  - the file passes SQLite's integrity check, and no contact that the operation keeps is lost;
//  - an operation that is one transaction happened whole or not at all, and when it did not
//    happen whole the user was told;
//  - the plugin still lists, reads, shows, adds, edits and exports through its entry points,
//    without a message.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/content_columns.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "sync/carddav_client.h"
#include "tests/platform/file_size_limit.h"
#include "tests/plugin/database_probe.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/fault_vfs.h"
#include "tests/plugin/plugin_fixture.h"
#include "tests/sync/carddav_server.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;

std::string Card(const std::string& family, const std::string& given, const std::string& extra) {
  return "BEGIN:VCARD\r\nVERSION:2.1\r\nN:" + family + ";" + given + "\r\n" + extra +
         "END:VCARD\r\n";
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of `state` that `reference` does not have ("+") and those it lacks ("-").
std::string Difference(const std::string& reference, const std::string& state) {
  const auto lines = [](const std::string& text) {
    std::multiset<std::string> set;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      set.insert(text.substr(start, end - start));
    return set;
  };
  const std::multiset<std::string> a = lines(reference);
  const std::multiset<std::string> b = lines(state);
  std::string out;
  for (const std::string& line : b)
    if (!a.count(line)) out += "+ " + line + "\n";
  for (const std::string& line : a)
    if (!b.count(line)) out += "- " + line + "\n";
  return out;
}

int Put(const fs::path& local, const std::string& remote) {
  std::u16string wide_local = Utf8ToUtf16(local.string());
  std::u16string buffer = Utf8ToUtf16(remote);
  buffer.resize(host::kMaxPath);
  return FsPutFileW(wide_local.data(), buffer.data(), 0);
}

int Get(const std::string& remote, const fs::path& local, int flags = host::kCopyFlagOverwrite) {
  std::u16string wide_remote = Utf8ToUtf16(remote);
  std::u16string buffer = Utf8ToUtf16(local.string());
  buffer.resize(host::kMaxPath);
  host::RemoteInfo info{};
  info.Attr = 0x80;
  return FsGetFileW(wide_remote.data(), buffer.data(), flags, &info);
}

int Execute(const std::string& remote, const std::string& verb) {
  std::u16string r = Utf8ToUtf16(remote);
  std::u16string v = Utf8ToUtf16(verb);
  return FsExecuteFileW(7, r.data(), v.data());
}

class FaultSweep;

// What an entry point's result says. Some give the same result in every case (FsRenMovFileW
// when no target is in the way, FsExecuteFileW): only their messages tell of a failure.
enum class Reported { kDone, kFailed, kSameInEveryCase };

Reported Result(bool done) { return done ? Reported::kDone : Reported::kFailed; }

struct Operation {
  const char* name;
  // Settings file text before the module first attaches.
  const char* settings = "";
  // Builds what the operation works on (no faults yet); none: FaultSweep::Standard.
  std::function<void(FaultSweep&)> prepare = nullptr;
  // Answers for the windows the operation shows.
  std::vector<std::string> answers = {};
  // Runs the operation through the exported functions; what the entry point's result says.
  std::function<Reported(FaultSweep&)> run;
  // The operation is one transaction: it happens whole or not at all.
  bool one_transaction = true;
  // What of the operation lives in the settings rather than in the file.
  std::function<std::string()> settings_state = nullptr;
  // The operation is the module's start: it runs with the module not yet attached.
  bool at_attach = false;
  // Checks after each run, once the plugin was found usable (the module detached).
  std::function<void(FaultSweep&, const std::string& context)> after = nullptr;
};

void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

class FaultSweep : public PluginTest, public ::testing::WithParamInterface<Operation> {
 protected:
  std::string SettingsText() const override { return GetParam().settings; }
  void SetUp() override {
    InstallFaultVfs();
    PluginTest::SetUp();
  }
  void TearDown() override {
    PluginTest::TearDown();
    RemoveFaultVfs();
  }

 public:
  using PluginTest::Ls;
  using PluginTest::MkDir;
  using PluginTest::RemoveDir;
  const fs::path& Dir() const { return dir_; }
  fs::path Database() const { return dir_ / "Linnet.db"; }
  fs::path Local(const std::string& name, const std::string& content) {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  // A contact imported from one card, named by its full name.
  void Import(const std::string& folder, const std::string& family, const std::string& given,
              const std::string& extra = "") {
    const fs::path file = Local("one.vcf", Card(family, given, extra));
    ASSERT_EQ(Put(file, folder + "\\" + given + " " + family + ".vcf"), 0);
  }
  // The phone book most operations work on: folders two deep, contacts with custom values in
  // several groups and properties that map to no field.
  void Standard() {
    MkDir("\\Work\\Team");
    MkDir("\\Old");
    Import("\\Work", "Smith", "Anna",
           "X-SKYPE;WORK:anna.work\r\nX-ANNIVERSARY:2001-05-04\r\nGEO:52.5;13.4\r\n");
    Import("\\Work", "Jones", "Bob", "X-ICQ;HOME:123\r\n");
    Import("\\Work\\Team", "Kim", "Cleo", "X-SKYPE:cleo\r\nMAILER:Outlook\r\n");
    Import("\\Old", "Smith", "Anna");
    Import("", "Lee", "Dan");
    EXPECT_TRUE(TakeMessages().empty());
  }

  // The files of the module's folder, to start each run from.
  void Save() {
    DetachModule();
    saved_.clear();
    for (const auto& entry : fs::directory_iterator(dir_))
      saved_[entry.path().filename().string()] = ReadFile(entry.path());
  }
  void Restore() {
    DetachModule();
    for (const auto& entry : fs::directory_iterator(dir_)) fs::remove(entry.path());
    for (const auto& [name, bytes] : saved_) std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  void Attach() { AttachModule((dir_ / "Linnet.wfx").string()); }

  // What the file holds, and what of the operation lives in the settings.
  // The UIDs the module made are random: only that a contact has one counts.
  std::string State(const Operation& op) {
    static const std::regex made("\\|urn:uuid:[0-9a-f-]{36}\\|1\\|");
    return std::regex_replace(Snapshot(Database()), made, "|<made>|1|") + "-- settings\n" +
           (op.settings_state ? op.settings_state() : "");
  }

  // Runs the operation with the plan's fault: what its entry point reported, the texts of the
  // message boxes shown, and what the file holds afterwards.
  struct Outcome {
    Reported reported = Reported::kFailed;
    std::vector<std::string> messages;
    std::string state;
  };
  Outcome Run(const Operation& op, int64_t fail_at, bool persistent) {
    Restore();
    if (!op.at_attach) Attach();
    Host().Clear();
    for (const std::string& answer : op.answers) Host().answers.push_back(answer);
    Faults() = {};
    Faults().fail_at = fail_at;
    Faults().persistent = persistent;
    Faults().counting = true;
    Outcome outcome;
    outcome.reported = op.run(*this);
    Faults().counting = false;
    for (size_t i = 0; i < Host().forms.size(); ++i) {
      if (Host().forms[i] == "fmMessage" || Host().forms[i] == "system")
        outcome.messages.push_back(Host().messages[i]);
    }
    Host().Clear();
    outcome.state = State(op);
    return outcome;
  }

  // Every item of the file as the listings show it: "\Work\Anna Smith.vcf", folders with a
  // trailing "\"; service items left out.
  std::set<std::string> Listed(const std::string& folder = "\\") {
    std::set<std::string> items;
    for (const std::string& line : Ls(folder)) {
      const uint32_t attributes = static_cast<uint32_t>(std::stoul(line.substr(0, 8), nullptr, 16));
      if (attributes & 0x20000000) continue;  // a service item
      const std::string path = (folder == "\\" ? "\\" : folder + "\\") + line.substr(9);
      if (attributes & 0x10) {
        items.insert(path + "\\");
        items.merge(Listed(path));
      } else {
        items.insert(path);
      }
    }
    return items;
  }

  // The plugin works on after the fault, without being loaded again; `context` names the run.
  void ExpectUsable(const std::string& context) {
    SCOPED_TRACE(context);
    const std::set<std::string> contacts = Contacts(Database());
    // Every contact listed; the last one copied out and shown (the export below reads all).
    const std::set<std::string> listed = Listed();
    const auto is_contact = [](const std::string& path) { return path.back() != '\\'; };
    EXPECT_EQ(static_cast<size_t>(std::count_if(listed.begin(), listed.end(), is_contact)),
              contacts.size());
    const auto last = std::find_if(listed.rbegin(), listed.rend(), is_contact);
    if (last != listed.rend()) {
      EXPECT_EQ(Get(*last, dir_ / "out.vcf"), 0) << *last;
      EXPECT_EQ(Execute(*last, "open"), 0);
    }
    // A contact added with custom values, edited in its dialog and in a column.
    const fs::path card =
        Local("check.vcf", Card("Check", "Zed", "X-ICQ;WORK:42\r\nX-ANNIVERSARY:1999-12-31\r\n"));
    EXPECT_EQ(Put(card, "\\Zed Check.vcf"), 0);
    Host().answers.push_back("set ledCompanySummary Acme\nclick btOk\n");
    EXPECT_EQ(Execute("\\Zed Check.vcf", "properties"), 0);
    std::u16string path = u"\\Zed Check.vcf";
    std::u16string value = u"Tester";
    EXPECT_EQ(FsContentSetValueW(path.data(), ContentIndex(TContentField::kJobTitle), 0,
                                 host::ft_stringw, value.data(), 0),
              host::ft_setsuccess);
    EXPECT_EQ(Get("\\Zed Check.vcf", dir_ / "zed.vcf"), 0);
    const std::string zed = ReadFile(dir_ / "zed.vcf");
    EXPECT_NE(zed.find("X-ICQ;WORK:42"), std::string::npos) << zed;
    EXPECT_NE(zed.find("ORG:Acme"), std::string::npos) << zed;
    EXPECT_NE(zed.find("TITLE:Tester"), std::string::npos) << zed;
    // Everything exported.
    EXPECT_EQ(Get("\\# Export all in one file", dir_ / "all.vcf"), 0);
    const std::string all = ReadFile(dir_ / "contacts.vcf");
    size_t cards = 0;
    for (size_t at = 0; (at = all.find("BEGIN:VCARD", at)) != std::string::npos; ++at) ++cards;
    EXPECT_EQ(cards, contacts.size() + 1);
    for (size_t i = 0; i < Host().forms.size(); ++i) {
      EXPECT_NE(Host().forms[i], "fmMessage") << Host().messages[i];
      EXPECT_NE(Host().forms[i], "system") << Host().messages[i];
    }
    Host().Clear();
    DetachModule();
    EXPECT_EQ(IntegrityCheck(Database()), "ok");
    EXPECT_EQ(Contacts(Database()).size(), contacts.size() + 1) << "the checked contact kept";
  }

  std::map<std::string, std::string> saved_;
};

TEST_P(FaultSweep, EveryCallThatReachesTheDiskFails) {
  const Operation& op = GetParam();
  if (op.prepare)
    op.prepare(*this);
  else
    Standard();
  Save();
  Restore();
  if (!op.at_attach) Attach();
  const std::string before = State(op);
  const std::set<std::string> contacts_before = Contacts(Database());

  // Without a fault: what the operation does, and how many calls it makes.
  const Outcome clean = Run(op, 0, false);
  const int64_t calls = Faults().calls;
  ASSERT_NE(clean.reported, Reported::kFailed);
  ASSERT_NE(clean.state, before) << "the operation changes the file";
  std::set<std::string> kept;
  for (const std::string& contact : Contacts(Database()))
    if (contacts_before.count(contact)) kept.insert(contact);
  const std::set<std::string> listed_after = Listed();
  Host().Clear();
  ExpectUsable("without a fault");
  if (op.after) op.after(*this, "without a fault");

  int64_t faults = 0;
  for (const bool persistent : {false, true}) {
    for (int64_t n = 1; n <= calls; ++n) {
      const std::string context = std::string(op.name) + ": call " + std::to_string(n) +
                                  (persistent ? " and every call after it" : "") + " fails";
      const Outcome outcome = Run(op, n, persistent);
      if (Faults().failed == 0) continue;  // the run took a shorter way
      ++faults;
      EXPECT_EQ(IntegrityCheck(Database()), "ok") << context;
      const std::set<std::string> contacts = Contacts(Database());
      for (const std::string& contact : kept)
        EXPECT_TRUE(contacts.count(contact)) << context << ": lost " << contact;
      if (op.one_transaction) {
        EXPECT_TRUE(outcome.state == before || outcome.state == clean.state)
            << context << ": half done; against the state before:\n"
            << Difference(before, outcome.state) << "against the state after:\n"
            << Difference(clean.state, outcome.state);
      }
      if (outcome.state != clean.state) {
        EXPECT_NE(outcome.reported, Reported::kDone) << context << ": not done, reported as done";
        // The questions the operation asks anyway are no news of the failure.
        const bool told = std::any_of(
            outcome.messages.begin(), outcome.messages.end(), [&](const std::string& text) {
              return std::find(clean.messages.begin(), clean.messages.end(), text) ==
                     clean.messages.end();
            });
        EXPECT_TRUE(told) << context << ": nobody told";
      }
      if (op.at_attach && Module()->PhoneBook && Module()->PhoneBook->IsReadOnlyCopy()) {
        // The upgrade failed: the file as it was is shown upgraded, and nothing changes it.
        EXPECT_EQ(Listed(), listed_after) << context;
        EXPECT_EQ(MkDir("\\Refused"), 0) << context;
        EXPECT_EQ(Host().messages.size(), 1u) << context << ": the change refused with a message";
        Host().Clear();
        EXPECT_EQ(State(op), outcome.state) << context << ": the read-only copy wrote the file";
      }
      if (op.at_attach && (!Module()->FileSystem || Module()->PhoneBook->IsReadOnlyCopy())) {
        // The next start finds the file as it was and upgrades it.
        DetachModule();
        Attach();
        EXPECT_EQ(State(op), clean.state) << context;
      }
      ExpectUsable(context);
      if (op.after) op.after(*this, context);
      if (HasFailure()) return;
    }
  }
  std::printf("%s: %lld calls, %lld faults injected\n", op.name, static_cast<long long>(calls),
              static_cast<long long>(faults));
}

// A file as version 0.9.3.0 left it: work and home phones in columns of their own, no custom
// fields.
void WriteOldFile(const fs::path& file) {
  const std::string error = ExecuteSql(
      file,
      "CREATE TABLE Service(ID INTEGER PRIMARY KEY AUTOINCREMENT,Version TEXT,DateTime "
      "REAL);INSERT INTO Service VALUES(NULL,'0.9.3.0',40000);"
      "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID INTEGER,"
      "Name TEXT,Type INTEGER,DateTime REAL,DateTimeMod REAL);"
      "INSERT INTO Structure VALUES(NULL,0,'Work',16,41000,NULL),"
      "(NULL,1,'Anna Smith',128,41000,NULL),(NULL,0,'Bob Jones',128,41000,NULL);"
      "CREATE TABLE PhoneBook(ID INTEGER PRIMARY KEY AUTOINCREMENT,StructureID INTEGER,"
      "Nickname TEXT,Post TEXT,Department TEXT,Company TEXT,PhoneWork TEXT,PhoneHome TEXT,"
      "PhoneMobile TEXT,PhoneFax TEXT,Email TEXT,WebPage TEXT,Country TEXT,Region TEXT,"
      "City TEXT,Address TEXT,PostalCode TEXT,Note TEXT,BirthDay REAL,FirstName TEXT,"
      "MiddleName TEXT,LastName TEXT,Prefix TEXT,StrByFullName INTEGER);"
      "INSERT INTO PhoneBook(StructureID,PhoneWork,PhoneHome,FirstName,LastName,"
      "StrByFullName) VALUES(2,'030 1','030 2','Anna','Smith',1),"
      "(3,NULL,'040 1','Bob','Jones',1);");
  ASSERT_EQ(error, "");
}

int RenMov(const std::string& from, const std::string& to, bool overwrite) {
  std::u16string a = Utf8ToUtf16(from);
  std::u16string b = Utf8ToUtf16(to);
  return FsRenMovFileW(a.data(), b.data(), 1, overwrite, nullptr);
}

// The address book of the sync's sweep on a Xandikos of its own (no password): three cards,
// which a folder bound to it downloads; the server is not changed by the sync, so every run
// starts from the same server.
std::string SweepAddressBook() {
  static std::unique_ptr<test::TCardDavServer> server;  // one per test program, stopped at exit
  static std::string url;
  if (server) return url;
  server = std::make_unique<test::TCardDavServer>(test::TServerKind::kXandikos);
  url = server->MakeAddressBook("sweep", "Sweep");
  platform::THttpSession session({});
  sync::TCardDavClient client(session, url);
  for (const auto& [uid, family, given] :
       {std::tuple{"s1", "Green", "Eva"}, {"s2", "Hall", "Finn"}, {"s3", "Ito", "Gus"}}) {
    client.Put(client.NewHref(uid),
               "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:" + std::string(uid) + "\r\nN:" + family + ";" +
                   given + ";;;\r\nFN:" + given + " " + family + "\r\nEMAIL:" + std::string(given) +
                   "@example.com\r\nEND:VCARD\r\n",
               std::nullopt);
  }
  return url;
}

// The contacts of the bound folder after a sync without a fault: each card once.
void SyncsAgainWithoutDoubles(FaultSweep& t, const std::string& context) {
  SCOPED_TRACE(context);
  t.Attach();
  Execute("\\Family\\# Synchronize", "open");
  std::vector<std::string> names;
  for (const std::string& line : t.Ls("\\Family"))
    if (!(std::stoul(line.substr(0, 8), nullptr, 16) & 0x20000000)) names.push_back(line.substr(9));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Eva Green.vcf", "Finn Hall.vcf", "Gus Ito.vcf"}))
      << (Host().messages.empty() ? "" : Host().messages.back());
  Host().Clear();
  DetachModule();
}

Reported Configure() {
  Execute("\\# Configuration", "open");
  return Reported::kSameInEveryCase;
}

const Operation kOperations[] = {
    {.name = "ImportOfManyCardsThatDefinesAField",
     .answers = {"click btYes\n", "set ledUserFieldName Pager\nclick btOk\n"},
     .run =
         [](FaultSweep& t) {
           const fs::path file =
               t.Local("three.vcf", Card("Green", "Eva", "X-SKYPE:eva\r\n") +
                                        Card("Hall", "Finn", "X-PAGER;WORK:555\r\n") +
                                        Card("Ito", "Gus", "X-PAGER;HOME:556\r\nGEO:1;2\r\n"));
           return Result(Put(file, "\\Work\\three.vcf") == host::kFileOk);
         }},
    {.name = "ImportOfManyCardsThatReplacesOne",
     .answers = {"click btYes\n", "click btReplace\n"},
     .run =
         [](FaultSweep& t) {
           const fs::path file =
               t.Local("three.vcf", Card("Ota", "Hana", "X-ICQ;HOME:7\r\nMAILER:Mutt\r\n") +
                                        Card("Jones", "Bob", "X-SKYPE;HOME:bob\r\n") +
                                        Card("Pak", "Ivo", "X-ANNIVERSARY:2010-01-02\r\n"));
           return Result(Put(file, "\\Work\\three.vcf") == host::kFileOk);
         }},
    // Anna of \Work meets a card of her name that brings a note and another Skype name: merged,
    // the old Skype name kept as an unused property.
    {.name = "ImportOfManyCardsThatUpdatesOne",
     .answers = {"click btYes\n", "click btUpdate\n"},
     .run =
         [](FaultSweep& t) {
           const fs::path file = t.Local(
               "two.vcf", Card("Smith", "Anna", "X-SKYPE;WORK:anna.new\r\nNOTE:met again\r\n") +
                              Card("Pak", "Ivo", "EMAIL:ivo@example.com\r\n"));
           return Result(Put(file, "\\Work\\two.vcf") == host::kFileOk);
         }},
    {.name = "ImportOfManyCardsThatKeepsBoth",
     .answers = {"click btYes\n", "click btKeepBoth\n"},
     .run =
         [](FaultSweep& t) {
           const fs::path file =
               t.Local("two.vcf", Card("Jones", "Bob", "X-SKYPE;HOME:another.bob\r\n") +
                                      Card("Pak", "Ivo", "EMAIL:ivo@example.com\r\n"));
           return Result(Put(file, "\\Work\\two.vcf") == host::kFileOk);
         }},
    {.name = "ImportOfOneCardThatDefinesAField",
     .answers = {"set ledUserFieldName Pager\nclick btOk\n"},
     .run =
         [](FaultSweep& t) {
           const fs::path file = t.Local("finn.vcf", Card("Hall", "Finn", "X-PAGER:555\r\n"));
           return Result(Put(file, "\\Finn Hall.vcf") == host::kFileOk);
         },
     // The field is defined when the user confirms it, before the contact is made.
     .one_transaction = false},
    {.name = "MoveOntoAContactOfAnotherFolder",
     .run =
         [](FaultSweep&) {
           RenMov("\\Work\\Anna Smith.vcf", "\\Old\\Anna Smith.vcf", true);
           return Reported::kSameInEveryCase;
         }},
    {.name = "MoveOfAFolderIntoFoldersNotYetMade",
     .run =
         [](FaultSweep&) {
           RenMov("\\Work\\Team", "\\Archive\\2024\\Team", false);
           return Reported::kSameInEveryCase;
         }},
    {.name = "DeleteOfAFolder",
     .run = [](FaultSweep& t) { return Result(t.RemoveDir("\\Work") == 1); }},
    {.name = "RenameByFullName",
     .answers = {"click btFullNameFormat\nclick btOk\n",
                 "set ledFullNameFormat %L, %F\nclick btOk\n"},
     .run = [](FaultSweep&) { return Configure(); },
     .settings_state = [] { return Module()->Settings->Formats.FullName; }},
    {.name = "SaveOfTheCustomFields",
     .settings = "[State]\nConfigPage=3\n",
     .answers = {"set lvUserFields Skype\nclick bbtItemDelete\nset lvUserFields AIM\n"
                 "click bbtItemEdit\nclick bbtItemAdd\nclick bbtItemDown\nclick btOk\n",
                 "click btYes\n", "set ledUserFieldName AIM name\nclick btOk\n",
                 "set ledUserFieldName Pager\nset ledUserFieldVCardAttr PAGER\nclick btOk\n"},
     .run = [](FaultSweep&) { return Configure(); }},
    {.name = "UpgradeOfAnOlderFile",
     .prepare =
         [](FaultSweep& t) {
           DetachModule();
           fs::remove(t.Database());
           fs::remove(t.Dir() / "Linnet.ini");
           WriteOldFile(t.Database());
         },
     .run =
         [](FaultSweep& t) {
           t.Attach();
           // Shown read-only from a copy, the file was not upgraded.
           const bool opened =
               Module()->FileSystem != nullptr && !Module()->PhoneBook->IsReadOnlyCopy();
           t.Ls("\\");  // the first call tells the user what went wrong at the start
           return Result(opened);
         },
     // The upgrade, then the default custom fields: two changes. A start that fails between
     // them leaves the second to the next start.
     .one_transaction = false,
     .at_attach = true},
    {.name = "SyncOfABoundFolder",
     .prepare =
         [](FaultSweep& t) {
           const std::string url = SweepAddressBook();
           ASSERT_FALSE(url.empty());
           t.MkDir("\\Family");
           t.Import("", "Lee", "Dan");
           DetachModule();
           std::ofstream(t.Dir() / "Linnet.ini", std::ios::app)
               << "\n[SyncBindings]\nBinding1=\\Family\nBinding1.Collection=" << url << "\n";
           t.Attach();
         },
     .run =
         [](FaultSweep&) {
           Execute("\\Family\\# Synchronize", "open");
           return Reported::kSameInEveryCase;
         },
     // The cards are stored a few hundred to a commit, each whole.
     .one_transaction = false,
     .after = SyncsAgainWithoutDoubles},
};

INSTANTIATE_TEST_SUITE_P(Operations, FaultSweep, ::testing::ValuesIn(kOperations),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// Writes in place: copy out, the export of all contacts and the settings file, with the disk
// full after every N bytes (N from nothing to the whole file, in steps of a sixty-fourth of it).
// The file that was there stays whole, the copy is not reported as done (after a move the host
// would delete the contact), the user is told, and no temporary file is left beside it.
using WriteSweep = PluginTest;

TEST_F(WriteSweep, ADiskFullAtAnyPointLeavesTheOldFileWhole) {
  const int id = AddContact("\\Anna");
  Book().SetContactText(id, kColNote, std::string(20000, 'n'));
  AddContact("\\Bob");
  const std::string old(3000, 'o');
  const auto leftovers = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename().string().rfind("~linnet-", 0) == 0)
        names.push_back(entry.path().string());
    return names;
  };
  int64_t faults = 0;
  for (const auto& [remote, name] : {std::pair<std::string, std::string>{"\\Anna.vcf", "Anna.vcf"},
                                     {"\\# Export all in one file", "contacts.vcf"}}) {
    const fs::path path = dir_ / name;
    ASSERT_EQ(Get(remote, path), 0);
    const uint64_t size = fs::file_size(path);
    for (uint64_t room = 0; room < size; room += std::max<uint64_t>(1, size / 64)) {
      const std::string context = remote + ", " + std::to_string(room) + " bytes free";
      std::ofstream(path, std::ios::binary) << old;
      int result = 0;
      {
        ScopedFileSizeLimit limit(room);
        result = Get(remote, path, host::kCopyFlagOverwrite | host::kCopyFlagMove);
      }
      ++faults;
      EXPECT_EQ(result, host::kFileWriteError) << context;
      EXPECT_TRUE(ReadFile(path) == old) << context << ": the old file is lost";
      EXPECT_NE(Book().ResolvePath("\\Anna"), -1) << context << ": the contact of the move";
      EXPECT_EQ(TakeMessages().size(), 1u) << context << ": nobody told";
      EXPECT_EQ(leftovers(), std::vector<std::string>{}) << context;
      if (HasFailure()) return;
    }
  }
  // The settings file, written when the module is detached.
  Reload();
  const fs::path settings = dir_ / "Linnet.ini";
  const std::string saved = ReadFile(settings);
  std::ofstream(settings, std::ios::binary) << saved + "[Keep]\r\nMe=1\r\n";
  const std::string before = ReadFile(settings);
  for (uint64_t room = 0; room < before.size(); room += std::max<size_t>(1, before.size() / 16)) {
    {
      ScopedFileSizeLimit limit(room);
      DetachModule();
    }
    ++faults;
    EXPECT_EQ(ReadFile(settings), before) << room << " bytes free";
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << room;
    AttachModule((dir_ / "Linnet.wfx").string());
  }
  std::printf("writes in place: %lld faults injected\n", static_cast<long long>(faults));
}

}  // namespace
}  // namespace linnet::testing
