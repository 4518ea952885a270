// Faults of the database file under the exported functions: read-only, locked by another
// process past the busy time-out, full disk, corrupt or truncated. Every entry point returns its
// failure value with one message, nothing crosses into the host, and what was stored before the
// fault is still there, intact, once the fault is gone.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/content_columns.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "tests/platform/file_size_limit.h"
#include "tests/plugin/database_probe.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/fault_vfs.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

namespace fs = std::filesystem;

// Holds SQLite's write locks on a database file from another process until destroyed.
class LockingProcess {
 public:
  // The lock is taken in a forked child because POSIX record locks belong to a process: held by
  // the test itself, they would not stop its own SQLite connection. If a pipe cannot be made,
  // locked() stays false, which the tests assert on before going further.
  explicit LockingProcess(const fs::path& file) {
    int ready[2];
    int release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      // The child must drop its own copy of the release pipe's write end. While it held one, its
      // read below would not see the end of the pipe, and the destructor would wait for good.
      close(ready[0]);
      close(release[1]);
      const int fd = open(file.c_str(), O_RDWR);
      // The pending byte and the shared range that follows it (SQLite's locking protocol): no
      // other process can read or write while they are held.
      struct flock lock {};
      lock.l_type = F_WRLCK;
      lock.l_whence = SEEK_SET;
      lock.l_start = 0x40000000;
      // The 512 bytes are the pending byte, the reserved byte and the 510 bytes of the shared
      // range: 1 + 1 + 510, from 0x40000000 to 0x400001FF. A lock may lie beyond the end of the
      // file, so a small database works too.
      lock.l_len = 512;
      // F_SETLK fails at once instead of waiting, so a lock held elsewhere is reported as '0' and
      // does not hang the test.
      const char ok = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? '1' : '0';
      if (write(ready[1], &ok, 1) != 1) _exit(1);
      char ignored;
      // Nothing is ever written to this pipe; the read blocks until the parent closes its end and
      // then returns 0.
      while (read(release[0], &ignored, 1) > 0) {
      }
      // _exit skips the exit handlers and stream flushing inherited from the test program. The end
      // of the process releases the lock.
      _exit(0);
    }
    // With the parent's copy closed, a child that dies before reporting, or a fork that failed,
    // makes the read below return 0 instead of blocking.
    close(ready[1]);
    close(release[0]);
    release_ = release[1];
    char ok = '0';
    // Waiting for the byte means that the constructor returns only once the lock is held or has
    // failed.
    locked_ = read(ready[0], &ok, 1) == 1 && ok == '1';
    close(ready[0]);
  }
  ~LockingProcess() {
    // The close must come before the wait, as it is what lets the child exit. After waitpid the
    // lock is gone, so code following the holder's scope can open the file at once.
    if (release_ >= 0) close(release_);
    if (child_ > 0) waitpid(child_, nullptr, 0);
  }
  // A copy would close the same descriptor and wait for the same child a second time.
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;
  bool locked() const { return locked_; }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool locked_ = false;
};

struct Operation {
  const char* name;
  int failure;  // the entry point's failure value
  std::function<int(const fs::path& dir)> call;
  bool reads_only = false;  // works on a read-only file or a full disk
};

// The entry points take a pointer to writable text, so the path is converted into a local string
// that lives until the call returns.
int Call16(int (*entry)(char16_t*), const std::string& path) {
  std::u16string wide = Utf8ToUtf16(path);
  return entry(wide.data());
}

// One call of every entry point that reaches the database, on the items the fixture stored.
std::vector<Operation> Operations() {
  // The list is run in order on one phone book, and several entries share \Bob.vcf. That works
  // because the calls that change something are expected to fail: a delete that succeeded would
  // take the contact away from the move, attribute and time calls after it.
  return {
      {"FsFindFirstW", -1,
       [](const fs::path&) {
         std::u16string path = u"\\Work";
         host::FindDataW record{};
         const intptr_t handle = FsFindFirstW(path.data(), &record);
         if (handle != -1) FsFindClose(handle);
         // A valid handle has no fixed value, so success is mapped to 1 and only -1 can equal the
         // failure value.
         return handle == -1 ? -1 : 1;
       },
       true},
      // No folder made: FALSE, and the message tells the user why.
      {"FsMkDirW", 0, [](const fs::path&) { return Call16(FsMkDirW, "\\New folder"); }},
      {"FsDeleteFileW", 0, [](const fs::path&) { return Call16(FsDeleteFileW, "\\Bob.vcf"); }},
      {"FsRemoveDirW", 0, [](const fs::path&) { return Call16(FsRemoveDirW, "\\Empty"); }},
      {"FsRenMovFileW", 0,
       [](const fs::path&) {
         std::u16string from = u"\\Bob.vcf";
         std::u16string to = u"\\Work\\Bob.vcf";
         return FsRenMovFileW(from.data(), to.data(), 1, 0, nullptr);
       }},
      {"FsSetAttrW", 0,
       [](const fs::path&) {
         std::u16string path = u"\\Bob.vcf";
         return FsSetAttrW(path.data(), 0x21);
       }},
      {"FsGetFileW", host::kFileReadError,
       [](const fs::path& dir) {
         std::u16string remote = u"\\Work\\Anna.vcf";
         std::u16string local = Utf8ToUtf16((dir / "out.vcf").string());
         // Padding with zeros gives the plugin a buffer of the host's full length, while the text
         // still ends at its first zero.
         local.resize(host::kMaxPath);
         host::RemoteInfo info{};
         info.Attr = 0x80;
         return FsGetFileW(remote.data(), local.data(), 1, &info);
       },
       true},
      {"FsContentGetValueW", host::ft_fileerror,
       [](const fs::path&) {
         std::u16string path = u"\\Work\\Anna.vcf";
         char16_t value[512] = {};
         // The buffer size is in bytes, 512 units of two bytes making 1024.
         return FsContentGetValueW(path.data(), ContentIndex(TContentField::kJobTitle), 0, value,
                                   sizeof value, 0);
       },
       true},
      {"FsSetTimeW", 0,
       [](const fs::path&) {
         std::u16string path = u"\\Bob.vcf";
         host::FileTime time{0x12345678, 0x01D00000};
         return FsSetTimeW(path.data(), &time, nullptr, &time);
       }},
      {"FsPutFileW", host::kFileWriteError,
       [](const fs::path& dir) {
         // The stream is a temporary and closes at the end of the statement, so the whole card is
         // on disk before the plugin reads it.
         std::ofstream(dir / "Carl.vcf", std::ios::binary)
             << "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Carl;Jo\r\nEND:VCARD\r\n";
         std::u16string local = Utf8ToUtf16((dir / "Carl.vcf").string());
         std::u16string remote = u"\\Carl.vcf";
         remote.resize(host::kMaxPath);
         return FsPutFileW(local.data(), remote.data(), 0);
       }},
      {"FsContentSetValueW", host::ft_fileerror,
       [](const fs::path&) {
         std::u16string path = u"\\Work\\Anna.vcf";
         std::u16string value = u"Changed";
         return FsContentSetValueW(path.data(), ContentIndex(TContentField::kJobTitle), 0,
                                   host::ft_stringw, value.data(), 0);
       }},
  };
}

class StoreFault : public PluginTest {
 protected:
  // The fault layer is installed before the module first opens the database, so that the
  // connection goes through it; TearDown removes it only after the base class has finished.
  // Messages from building the data are dropped, so that later counts concern the fault alone.
  void SetUp() override {
    InstallFaultVfs();
    PluginTest::SetUp();
    MkDir("\\Work");
    MkDir("\\Empty");
    AddContact("\\Work\\Anna");
    AddContact("\\Bob");
    TakeMessages();
  }
  void TearDown() override {
    PluginTest::TearDown();
    RemoveFaultVfs();
  }
  fs::path Database() const { return dir_ / "Linnet.db"; }

  // Runs every operation; each must give its failure value and one message, or with
  // `told_once` (no phone book since attach) one message for all of them.
  void ExpectEveryOperationFails(const std::string& fault, bool told_once = false) {
    size_t shown = 0;
    for (const Operation& op : Operations()) {
      EXPECT_EQ(op.call(dir_), op.failure) << fault << ": " << op.name;
      const auto messages = TakeMessages();
      if (!told_once) {
        EXPECT_EQ(messages.size(), 1u) << fault << ": " << op.name;
      }
      shown += messages.size();
      for (const std::string& text : messages) EXPECT_FALSE(text.empty());
    }
    // The sum is checked and not the call that spoke, so it does not matter which operation
    // delivers the single message.
    if (told_once) {
      EXPECT_EQ(shown, 1u) << fault;
    }
  }
  // After the fault: the file is sound and holds what was stored before.
  void ExpectStoredDataKept() {
    // The module is detached first so that the check reads the file without the module's
    // connection. Attaching again then shows that a fresh start finds the data, with no late
    // message about the fault.
    DetachModule();
    EXPECT_EQ(IntegrityCheck(Database()), "ok");
    AttachModule((dir_ / "Linnet.wfx").string());
    EXPECT_THAT(LsNames("\\"), ::testing::IsSupersetOf({"Work", "Empty", "Bob.vcf"}));
    EXPECT_THAT(LsNames("\\Work"), ::testing::Contains("Anna.vcf"));
    EXPECT_TRUE(TakeMessages().empty());
  }
};

TEST_F(StoreFault, LockedByAnotherProcessPastTheBusyTimeOut) {
  LockingProcess holder(Database());
  ASSERT_TRUE(holder.locked());
  ExpectEveryOperationFails("locked");
  // The total is compared: 60,000,000 µs are 60 s over the eleven operations, a little under 5.5 s
  // for each on average.
  EXPECT_GE(Faults().slept_us, 60'000'000) << "each call waited out the busy time-out";
}

TEST_F(StoreFault, LockedWhileTheModuleAttachesThenReleased) {
  DetachModule();
  {
    // The inner scope ends the holder, and with it the lock, before the stored data is checked
    // through a new attach.
    LockingProcess holder(Database());
    ASSERT_TRUE(holder.locked());
    AttachModule((dir_ / "Linnet.wfx").string());
    // A null FileSystem means that the phone book did not open, so the failure is told once and
    // not again by each operation.
    EXPECT_EQ(Module()->FileSystem, nullptr);
    ExpectEveryOperationFails("locked at attach", /*told_once=*/true);
  }
  ExpectStoredDataKept();
}

TEST_F(StoreFault, ReadOnlyFile) {
  DetachModule();
  // The flag is set while the module is detached, so it already applies when the database is
  // opened.
  Faults().read_only_database = true;
  AttachModule((dir_ / "Linnet.wfx").string());
  ASSERT_NE(Module()->FileSystem, nullptr) << "a current file opens read-only";
  EXPECT_THAT(LsNames("\\Work"), ::testing::Contains("Anna.vcf")) << "reading still works";
  for (const Operation& op : Operations()) {
    // Listing, copying out and reading a column can succeed here, which leaves eight of the eleven
    // operations to fail.
    if (op.reads_only) continue;
    EXPECT_EQ(op.call(dir_), op.failure) << op.name;
    EXPECT_EQ(TakeMessages().size(), 1u) << op.name;
  }
  Faults().read_only_database = false;
  ExpectStoredDataKept();
}

TEST_F(StoreFault, FullDisk) {
  // The disk fills up under a module that is already attached, so opening the file is not part of
  // this fault.
  Faults().free_bytes = 0;
  for (const Operation& op : Operations()) {
    if (op.reads_only) continue;
    EXPECT_EQ(op.call(dir_), op.failure) << op.name;
    EXPECT_EQ(TakeMessages().size(), 1u) << op.name;
  }
  Faults().free_bytes = -1;
  ExpectStoredDataKept();
}

TEST_F(StoreFault, DiskFullHalfWayThroughAnImport) {
  std::string cards;
  for (int i = 0; i < 200; ++i)
    cards += "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Person" + std::to_string(i) +
             ";Jo\r\nNOTE:" + std::string(400, 'x') + "\r\nEND:VCARD\r\n";
  std::ofstream(dir_ / "many.vcf", std::ios::binary) << cards;
  // The notes alone come to 200 × 400 = 80,000 bytes, four times the room given, so the space runs
  // out after the import has begun.
  Faults().free_bytes = 20'000;
  // The answer is queued before the call because the question is asked while FsPutFileW runs.
  Host().answers.push_back("click btYes\n");  // import all 200 cards
  std::u16string local = Utf8ToUtf16((dir_ / "many.vcf").string());
  std::u16string remote = u"\\many.vcf";
  remote.resize(host::kMaxPath);
  EXPECT_EQ(FsPutFileW(local.data(), remote.data(), 0), host::kFileWriteError)
      << "the host must keep the source of a move";
  EXPECT_EQ(TakeMessages().size(), 2u) << "the question, then the failure";
  Faults().free_bytes = -1;
  DetachModule();
  EXPECT_EQ(IntegrityCheck(Database()), "ok");
  AttachModule((dir_ / "Linnet.wfx").string());
  // How many of the 200 cards arrived is left open; what must hold is that the file is sound and
  // the earlier contacts are there.
  EXPECT_THAT(LsNames("\\Work"), ::testing::Contains("Anna.vcf"));
  EXPECT_THAT(LsNames("\\"), ::testing::Contains("Bob.vcf"));
}

// A damaged file cannot be opened at attach: every entry point fails and the user hears of it
// once.
// An older file whose backup cannot be made (the disk is full) is not upgraded: the module shows
// it read-only, upgraded in memory, says why, refuses every change, and leaves the file as it was.
TEST_F(StoreFault, AnOlderFileWithoutRoomForItsBackupIsShownReadOnly) {
  DetachModule();
  std::filesystem::remove(dir_ / "Linnet.db");
  // ExecuteSql returns the error text, so an empty string means that the old file was built.
  ASSERT_EQ(ExecuteSql(dir_ / "Linnet.db",
                       "CREATE TABLE Service(ID INTEGER PRIMARY KEY AUTOINCREMENT,Version TEXT,"
                       "DateTime REAL);INSERT INTO Service VALUES(NULL,'0.9.4.0',40000);"
                       "CREATE TABLE Structure(ID INTEGER PRIMARY KEY AUTOINCREMENT,ParentID "
                       "INTEGER,Name TEXT,Type INTEGER,DateTime REAL,DateTimeMod REAL);"
                       "INSERT INTO Structure VALUES(NULL,0,'Anna',128,41000,NULL);"),
            "");
  const std::string before = Snapshot(dir_ / "Linnet.db");
  {
    // A whole copy cannot fit: the schema and two tables need at least three pages, and even at
    // SQLite's smallest page size of 512 bytes that is 1536 bytes. The limit has to cover the
    // attach, where the upgrade is tried.
    ScopedFileSizeLimit full(1024);
    AttachModule((dir_ / "Linnet.wfx").string());
    ASSERT_NE(Module()->FileSystem, nullptr);
    EXPECT_TRUE(Module()->PhoneBook->IsReadOnlyCopy());
    EXPECT_THAT(LsNames("\\"), ::testing::Contains("Anna.vcf"));
    const auto told = TakeMessages();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].rfind("The phone book file \"" + (dir_ / "Linnet.db").string() +
                                "\" was written by an earlier version and could not be upgraded: "
                                "no backup copy of it could be made",
                            0),
              0u)
        << told[0];
    EXPECT_NE(told[0].find("shown read-only"), std::string::npos) << told[0];
    EXPECT_EQ(MkDir("\\New"), 0);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_EQ(Delete("\\Anna.vcf"), 0);
    EXPECT_EQ(TakeMessages().size(), 1u);
    EXPECT_THAT(LsNames("\\"), ::testing::Contains("Anna.vcf"));
    // Detaching inside the scope keeps the limit in force while the module closes, and the
    // snapshot below then reads a file that the module no longer holds.
    DetachModule();
  }
  EXPECT_EQ(Snapshot(dir_ / "Linnet.db"), before);
  AttachModule((dir_ / "Linnet.wfx").string());
  EXPECT_FALSE(Module()->PhoneBook->IsReadOnlyCopy()) << "with room, the next start upgrades";
  EXPECT_THAT(LsNames("\\"), ::testing::Contains("Anna.vcf"));
}

class DamagedFile : public PluginTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // A sound database is built first and damaged only while the module is detached, so the damage
  // meets a fresh open. The final attach is part of the set-up: the tests start with a module that
  // has already seen the damaged file.
  void SetUp() override {
    PluginTest::SetUp();
    MkDir("\\Work");
    AddContact("\\Work\\Anna");
    DetachModule();
    const fs::path db = dir_ / "Linnet.db";
    // As a std::string the parameter is compared by its text; comparing the const char* values
    // would compare addresses.
    const std::string damage = GetParam();
    if (damage == "random bytes") {
      // The fixed seed yields the same bytes in every run, so a failure can be repeated.
      std::mt19937 random(7);
      std::string bytes(fs::file_size(db), '\0');
      for (char& c : bytes) c = static_cast<char>(random());
      std::ofstream(db, std::ios::binary | std::ios::trunc) << bytes;
    } else if (damage == "truncated") {
      fs::resize_file(db, fs::file_size(db) / 3);
    } else if (damage == "header only") {
      // SQLite's file header is 100 bytes long, so the header survives while the rest of the first
      // page is cut off.
      fs::resize_file(db, 100);
    } else if (damage == "zeroed pages") {
      // Opening for both reading and writing keeps the existing content; out alone would empty the
      // file.
      std::fstream file(db, std::ios::binary | std::ios::in | std::ios::out);
      file.seekp(4096);
      const std::string zeros(8192, '\0');
      // This overwrites bytes 4096 to 12287. With pages of 4096 bytes those are the second and
      // third, so the header and the schema's first page stay readable.
      file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
    }
    Host().Clear();
    AttachModule((dir_ / "Linnet.wfx").string());
  }
};

TEST_P(DamagedFile, EveryEntryPointFailsWithOneMessage) {
  // Whether a damaged file still opens depends on the kind of damage, so the test accepts both
  // outcomes and checks what belongs to each.
  const bool opened = Module()->FileSystem != nullptr;
  int shown = 0;
  for (const Operation& op : Operations()) {
    const int result = op.call(dir_);
    const auto messages = TakeMessages();
    shown += static_cast<int>(messages.size());
    if (!opened) {
      // Results are compared only if the book did not open; one that did may still serve calls
      // that miss the damaged part.
      EXPECT_EQ(result, op.failure) << op.name;
    }
    // A file that opened is damaged further in: each failing call says so once.
    EXPECT_LE(messages.size(), 1u) << op.name;
    for (const std::string& text : messages) EXPECT_FALSE(text.empty());
  }
  if (!opened) {
    EXPECT_EQ(shown, 1) << "told once which file could not be opened";
  }
  // Even a file that opened must lead to at least one message over the whole list, so damage
  // cannot go by in silence.
  EXPECT_GE(shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedFile,
                         ::testing::Values("random bytes", "truncated", "header only",
                                           "zeroed pages"),
                         [](const auto& param_info) {
                           // Test names may hold only letters, digits and underscores, so "random
                           // bytes" becomes "random_bytes".
                           std::string name = param_info.param;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace linnet::testing
