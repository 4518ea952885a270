/*
 * Reads and writes the sync accounts, folder bindings and conflict rule through real INI files in
 * the temporary directory. One test parses a handwritten file with gaps and odd values; the other
 * writes a configuration over an older file and reads it back from disk.
 */
#include "sync/sync_config.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/text.h"
#include "platform/files.h"
#include "settings/ini_file.h"

namespace linnet::sync {
namespace {

// The process ID keeps test processes that run at the same time apart. Calls within one process
// all name the same file, so a test can use only one at a time.
std::string TempIni(const std::string& text) {
  const auto path = std::filesystem::temp_directory_path() /
                    ("linnet-sync-config-" + std::to_string(getpid()) + ".ini");
  platform::WriteWholeFile(path.string(), text);
  return path.string();
}

TEST(SyncConfig, ReadsAccountsAndBindingsInFileOrder) {
  // Account2 stands before Account1, Account3 has a server but no name, and Binding7 has a folder
  // but no collection.
  TIniFile ini(
      TempIni("[SyncAccounts]\r\nAccount2=Work\r\nAccount2.Server=https://w.example.com/\r\n"
              "Account2.User=a.smith\r\nAccount1=Home\r\nAccount1.Server=https://h.example.com/\r\n"
              "Account1.user=anna\r\nAccount3.Server=https://nameless.example.com/\r\n"
              "[SyncBindings]\r\nBinding1=\\Family\r\nBinding1.Account=Home\r\n"
              "Binding1.Collection=https://h.example.com/anna/family/\r\nBinding1.Name=Family\r\n"
              "Binding1.FolderID=7\r\nBinding2=\\Old\r\nBinding2.FolderID=-3\r\n"
              "Binding2.Collection=https://h.example.com/anna/old/\r\n"
              "Binding7=\\No collection\r\n[Sync]\r\nConflictRule=1\r\n"));
  const auto config = ReadSyncConfig(ini);
  ASSERT_EQ(config.Accounts.size(), 2u);  // one without a name is none
  // The order is that of the file, not of the numbers: Account2 comes first.
  EXPECT_EQ(config.Accounts[0].Name, "Work");
  EXPECT_EQ(config.Accounts[1].User, "anna");  // keys without regard to case
  // Binding7 is left out, as there is nothing to sync the folder with.
  ASSERT_EQ(config.Bindings.size(), 2u);
  EXPECT_EQ(config.Bindings[0].Collection, "https://h.example.com/anna/family/");
  EXPECT_EQ(config.Bindings[0].FolderID, 7);
  EXPECT_EQ(config.Bindings[1].FolderID, 0) << "no folder has a negative ID";
  EXPECT_EQ(config.FindBinding("\\Family")->Account, "Home");
  // Folder paths are compared with regard to case, unlike the keys.
  EXPECT_EQ(config.FindBinding("\\family"), nullptr);
  EXPECT_EQ(config.FindAccount("Home")->Server, "https://h.example.com/");
  EXPECT_EQ(config.ConflictRule, TConflictRule::kServerWins);
}

TEST(SyncConfig, WritesWhatItReadsAndNoPassword) {
  // The old file has a section that is not ours, which must stay, and an account under number 9,
  // which must go although the new one is written under another entry.
  const std::string path = TempIni(
      "[Other]\r\nKey=kept\r\n[SyncAccounts]\r\nAccount9=Old\r\n"
      "Account9.Server=https://old.example.com/\r\n");
  TSyncConfig config;
  config.Accounts = {{"Home", "https://h.example.com/", "anna"}};
  config.Bindings = {{"\\Family", 12, "Home", "https://h.example.com/anna/family/", "Family"},
                     {"\\Work\\Team", 0, "Home", "https://h.example.com/anna/team/", "Team"}};
  config.ConflictRule = TConflictRule::kPhoneBookWins;
  {
    // The writer lives only in this block, so the check below reads what UpdateFile() put on disk
    // and not what an object still holds in memory.
    TIniFile ini(path);
    WriteSyncConfig(ini, config);
    ASSERT_TRUE(ini.UpdateFile());
  }
  TIniFile again(path);
  const auto read = ReadSyncConfig(again);
  ASSERT_EQ(read.Accounts.size(), 1u);  // the old account is replaced
  EXPECT_EQ(read.Accounts[0].User, "anna");
  ASSERT_EQ(read.Bindings.size(), 2u);
  EXPECT_EQ(read.Bindings[1].Folder, "\\Work\\Team");
  EXPECT_EQ(read.Bindings[1].DisplayName, "Team");
  EXPECT_EQ(read.Bindings[0].FolderID, 12);
  EXPECT_EQ(read.Bindings[1].FolderID, 0);
  EXPECT_EQ(read.ConflictRule, TConflictRule::kPhoneBookWins);
  EXPECT_EQ(again.ReadString("Other", "Key", ""), "kept");
  // Lower case catches the word in any spelling, in keys and values alike.
  EXPECT_EQ(AsciiLower(*platform::ReadWholeFile(path)).find("password"), std::string::npos);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace linnet::sync
