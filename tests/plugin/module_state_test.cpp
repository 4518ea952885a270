// The module-wide state driven in-process: callbacks, progress and default parameters.
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "store/schema.h"
#include "tests/platform/read_only_folder.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet {
namespace {

namespace fs = std::filesystem;

// Static because the callbacks are plain functions without a pointer to the test. SetUp resets
// both members, so nothing carries over from one test to the next.
struct ProgressLog {
  static inline std::string last;
  static inline int answer = 0;
};

int LINNET_CALL ProgressW(int nr, char16_t* source, char16_t* target, int percent) {
  // The two digits in the middle are checks, not data: 1 if the source starts with "ä", then 1 if
  // the target starts with "t".
  ProgressLog::last = "W " + std::to_string(nr) + " " + std::to_string(source[0] == u'\u00E4') +
                      std::to_string(target[0] == u't') + " " + std::to_string(percent);
  return ProgressLog::answer;
}

int LINNET_CALL ProgressA(int nr, char* source, char*, int percent) {
  // The cast matters where char is signed: there the byte 0xE4 is negative and would never equal
  // 0xE4.
  ProgressLog::last = "A " + std::to_string(nr) + " " +
                      std::to_string(static_cast<unsigned char>(source[0]) == 0xE4) + " " +
                      std::to_string(percent);
  return ProgressLog::answer;
}

class ModuleState : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("linnet-state-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    // Linnet.wfx is not created here; attach needs only the path, from which it derives the folder
    // and the file names.
    AttachModule((dir_ / "Linnet.wfx").string());
    ProgressLog::last.clear();
    ProgressLog::answer = 0;
    testing::Host().Clear();
  }
  void TearDown() override {
    // Detach comes first because it closes the database, which lies in the folder removed next. It
    // must bear a second call, since one test detaches by itself.
    DetachModule();
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(ModuleState, DerivesItsFileNamesFromTheModule) {
  const TModuleState& state = *Module();
  // ModuleDir ends with a slash, so file names can be appended as they are.
  EXPECT_EQ(state.ModuleDir, dir_.string() + "/");
  EXPECT_EQ(state.DatabaseFileName, (dir_ / "Linnet.db").string());
  EXPECT_EQ(state.Host.HostWindow(), 7u);
  // Attach also makes the module's folder the current directory of the whole process.
  EXPECT_EQ(fs::current_path(), dir_);
}

TEST_F(ModuleState, ReportsProgressThroughTheWideCallbackFirst) {
  EXPECT_EQ(Module()->Host.ReportProgress("\xC3\xA4.vcf", "target", 10), 0) << "no callback: go on";
  FsInitW(3, ProgressW, nullptr, nullptr);
  FsInit(4, ProgressA, nullptr, nullptr);  // the ANSI set does not replace the wide one
  ProgressLog::answer = 1;
  EXPECT_EQ(Module()->Host.ReportProgress("\xC3\xA4.vcf", "target", 50), 1);
  // The number 4 comes from the later FsInit, although the wide callback of the first call is the
  // one used. "11" says that both names arrived as UTF-16, "ä" being decoded from the bytes C3 A4.
  EXPECT_EQ(ProgressLog::last, "W 4 11 50");
}

TEST_F(ModuleState, ReportsProgressInTheAnsiCodePageWithoutAWideCallback) {
  FsInit(2, ProgressA, nullptr, nullptr);
  EXPECT_EQ(Module()->Host.ReportProgress("\xC3\xA4.vcf", "t", 100), 0);
  EXPECT_EQ(ProgressLog::last, "A 2 1 100");  // "ä" is 0xE4 in windows-1252
}

TEST_F(ModuleState, KeepsTheInterfaceVersionAndNothingElse) {
  host::DefaultParams params{};
  params.size = sizeof params;
  params.PluginInterfaceVersionHi = 2;
  params.PluginInterfaceVersionLow = 1;
  const std::string db = Module()->DatabaseFileName;
  FsSetDefaultParams(&params);
  // The high part comes first, then the low part, joined by a dot.
  EXPECT_EQ(Module()->InterfaceVersion, "2.1");
  EXPECT_EQ(Module()->DatabaseFileName, db);
  FsSetDefaultParams(nullptr);  // a host that passes nothing changes nothing
  EXPECT_EQ(Module()->InterfaceVersion, "2.1");
}

TEST_F(ModuleState, AsksTheHostToRereadItsPanel) {
  Module()->Host.RereadSourcePanel();
  ASSERT_EQ(testing::Host().posted.size(), 1u);
  EXPECT_EQ(testing::Host().posted[0], 1075u);
}

TEST_F(ModuleState, DetachWithoutInitCallsNoCallbackAndClosesTheDatabase) {
  // Attach alone opens the phone book; FsInit is not needed for it.
  EXPECT_NE(Module()->PhoneBook, nullptr);
  DetachModule();
  EXPECT_EQ(Module(), nullptr);
  // No callback was ever set, so detach must not try to report through one.
  EXPECT_TRUE(ProgressLog::last.empty());
  // The file is closed: it can be removed and written again.
  EXPECT_TRUE(fs::remove(dir_ / "Linnet.db"));
}

// Everything the entry points keep between calls lives in the state that attach makes: after a
// detach and a new attach nothing of it is left.
class ModuleLifetime : public testing::PluginTest {
 protected:
  int ContentType(const std::string& path) {
    std::u16string wide = Utf8ToUtf16(path);
    char16_t value[256] = {};
    // The size is passed in bytes, 512 here, not as the 256 units of the array.
    return FsContentGetValueW(wide.data(), 0, 0, value, sizeof value, 0);
  }
  int ExtractIcon(const std::string& path) {
    std::u16string wide = Utf8ToUtf16(path);
    void* icon = nullptr;
    return FsExtractCustomIconW(wide.data(), host::kIconFlagSmall, &icon);
  }
};

TEST_F(ModuleLifetime, AttachStartsFreshAndDetachDropsEverything) {
  AddContact("\\Anna");
  AddContact("\\" + std::string(256, 'x'));  // too long for the host: told once per attach
  // Runs the same calls against both states. Each of them leaves one trace in the state, so equal
  // results after the reload mean that nothing was carried over.
  const auto use = [&] {
    EXPECT_EQ(ContentType("\\Anna.vcf"), host::ft_stringw);
    EXPECT_EQ(ExtractIcon("\\# Configuration"), host::kIconExtracted);
    // Four service items and Anna; the name of 256 letters is left out.
    EXPECT_EQ(Ls("\\").size(), 5u);
    std::u16string root = u"\\";
    host::FindDataW record{};
    // Not closed on purpose: this handle is the one entry expected in Listings below, since Ls
    // leaves none behind.
    EXPECT_NE(FsFindFirstW(root.data(), &record), -1) << "left open";
    // The root was listed twice, by Ls and by FsFindFirstW, yet the long name is told only once.
    EXPECT_EQ(TakeMessages().size(), 1u) << "the long name told once per attach";
  };
  use();
  // Valid only until Reload, which drops this state; the new one has to be fetched through
  // Module() again.
  const TModuleState* first = Module();
  EXPECT_EQ(first->ContentCache.Path(), "\\Anna.vcf");
  EXPECT_EQ(first->ContentCache.reads(), 1u);
  EXPECT_EQ(first->Icons.size(), 1u);
  EXPECT_EQ(first->Listings.size(), 1u);
  EXPECT_EQ(first->LongNamesTold.size(), 1u);

  Reload();
  const TModuleState* again = Module();
  EXPECT_EQ(again->ContentCache.Path(), "");
  EXPECT_EQ(again->ContentCache.reads(), 0u);
  EXPECT_EQ(again->Icons.size(), 0u);
  EXPECT_TRUE(again->Listings.empty());
  EXPECT_TRUE(again->LongNamesTold.empty());
  use();
  EXPECT_EQ(again->ContentCache.reads(), 1u) << "read anew, not from the state before";

  DetachModule();
  EXPECT_EQ(Module(), nullptr);
  // Without a state the entry points still return, each with its own failure value, and do not
  // reach through the null Module().
  EXPECT_EQ(ContentType("\\Anna.vcf"), host::ft_fileerror) << "no state: the failure value";
  EXPECT_EQ(ExtractIcon("\\# Configuration"), host::kIconUseDefault);
  // Leaves the module attached, as the test found it.
  AttachModule((dir_ / "Linnet.wfx").string());
}

// A settings file far larger than any the plugin writes: not read, named once at the start, and
// left as it was; the plugin works with its defaults.
class HugeSettings : public testing::PluginTest {
 protected:
  std::string SettingsText() const override {
    // The 20 bytes before the filler push the file just over the limit. Semicolons make the filler
    // a comment, so if the file were read, ShowExt=0 would take effect and show in the names.
    return "[Display]\nShowExt=0\n" + std::string(kMaxIniFileBytes, ';');
  }
};

TEST_F(HugeSettings, AreNotReadAndTheUserIsToldOnce) {
  const std::string text = SettingsText();
  std::u16string root = u"\\";
  host::FindDataW record{};
  EXPECT_EQ(FsInitW(1, nullptr, nullptr, nullptr), 0);
  const intptr_t handle = FsFindFirstW(root.data(), &record);
  ASSERT_NE(handle, -1);
  FsFindClose(handle);
  // One message for the start and the listing together, so the listing does not tell it again.
  EXPECT_EQ(TakeMessages(),
            (std::vector<std::string>{"The file \"" + (dir_ / "Linnet.ini").string() +
                                      "\" is not read: it is larger than 2 MB."}));
  AddContact("\\Anna");
  EXPECT_THAT(LsNames("\\"), ::testing::Contains("Anna.vcf")) << "ShowExt=0 was not read";
  Reload();
  // The new attach tells of the file once more; that message is dropped here.
  TakeMessages();
  // Detach is when settings are saved, so the file is compared only after it.
  DetachModule();
  std::ifstream in(dir_ / "Linnet.ini", std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Compared inside EXPECT_TRUE so that a failure does not print the whole text, which is larger
  // than 2 MB.
  EXPECT_TRUE(kept == text) << "the file that was not read was overwritten";
  AttachModule((dir_ / "Linnet.wfx").string());
}

// Installed where the user may not write (Program Files): the phone book and the settings live
// in the folder of the host's settings file, the phone book that lay next to the module copied
// there once; the plugin lists, imports and keeps its settings as it does anywhere else.
TEST_F(ModuleLifetime, InstalledInAFolderThatCannotBeWrittenItWorksFromTheHostsFolder) {
  DetachModule();
  const fs::path installed = dir_ / "Program Files" / "Linnet";
  const fs::path host = dir_ / "Commander";
  fs::create_directories(installed);
  fs::create_directories(host);
  std::ofstream(host / "wincmd.ini") << "[Configuration]\n";
  const std::string module = (installed / "Linnet.wfx").string();
  std::ofstream(module) << "module";
  // The first attach runs while the folder can still be written. It makes the phone book with Anna
  // that the later attach has to copy.
  AttachModule(module);
  ASSERT_NE(Module()->FileSystem, nullptr);
  AddContact("\\Anna");
  DetachModule();

  // Made only after the detach above has finished writing, and kept to the end of the test so that
  // both attaches below meet a read-only folder.
  testing::ScopedReadOnlyFolder read_only(installed.string());
  if (!read_only.Made()) GTEST_SKIP() << "no way to make a folder read-only here";
  // Set before the attach, which chooses the place of the database and the settings.
  setenv("COMMANDER_INI", (host / "wincmd.ini").c_str(), 1);
  AttachModule(module);
  ASSERT_NE(Module()->FileSystem, nullptr) << Module()->StartupError.value_or("");
  EXPECT_EQ(Module()->DatabaseFileName, (host / "Linnet.db").string());
  EXPECT_EQ(FsInitW(1, nullptr, nullptr, nullptr), 0);
  EXPECT_THAT(LsNames("\\"), ::testing::Contains("Anna.vcf")) << "the phone book copied";
  EXPECT_EQ(MkDir("\\Work"), 1);
  // N holds the family name first, so "Jones;Bob" becomes the contact "Bob Jones".
  std::ofstream(host / "bob.vcf", std::ios::binary)
      << "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Jones;Bob\r\nEND:VCARD\r\n";
  std::u16string local = Utf8ToUtf16((host / "bob.vcf").string());
  std::u16string remote = u"\\Work\\Bob Jones.vcf";
  // Gives the buffer its full path length, so that a name written back by the import has room.
  remote.resize(host::kMaxPath);
  EXPECT_EQ(FsPutFileW(local.data(), remote.data(), 0), 0);
  // Changed in memory only; it survives if the detach writes it and the next attach reads it from
  // the host's folder.
  Module()->Settings->State.ConfigPage = 4;
  EXPECT_TRUE(TakeMessages().empty());

  DetachModule();
  AttachModule(module);
  EXPECT_EQ(Module()->Settings->State.ConfigPage, 4) << "the settings were kept";
  EXPECT_THAT(LsNames("\\Work"), ::testing::Contains("Bob Jones.vcf"));
  EXPECT_TRUE(TakeMessages().empty());
  DetachModule();
  EXPECT_TRUE(fs::exists(host / "Linnet.ini"));
  // This file may be missing. The stream then reads as empty text, in which ConfigPage=4 is not
  // found either, so both cases pass.
  std::ifstream next_to_module(installed / "Linnet.ini");
  const std::string old_settings((std::istreambuf_iterator<char>(next_to_module)),
                                 std::istreambuf_iterator<char>());
  EXPECT_EQ(old_settings.find("ConfigPage=4"), std::string::npos) << "written next to the module";
  // The environment belongs to the whole process, so the variable must go before the last attach
  // and the tests that follow.
  unsetenv("COMMANDER_INI");
  AttachModule((dir_ / "Linnet.wfx").string());
}

}  // namespace
}  // namespace linnet
