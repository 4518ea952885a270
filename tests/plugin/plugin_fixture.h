// A module attached in a folder of its own for each test, driven through its exported
// functions as the host drives it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugin/host_api.h"

namespace linnet {

class TPhoneBook;

namespace testing {

class PluginTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Text of the settings file written before the module attaches ("" for none).
  virtual std::string SettingsText() const { return ""; }
  // Detaches and attaches the module again (the settings file is read anew).
  void Reload();
  void WriteHostIni(const std::string& text);

  TPhoneBook& Book();
  // One line per entry: attributes as 8 hex digits, a tab, the name; or "-1 error N".
  std::vector<std::string> Ls(const std::string& path);
  std::vector<std::string> LsNames(const std::string& path);
  int MkDir(const std::string& path);
  int RemoveDir(const std::string& path);
  int Delete(const std::string& path);
  int RenMov(const std::string& from, const std::string& to, bool move, bool overwrite);
  int SetAttr(const std::string& path, uint32_t attributes);
  // Adds a contact with the given last name directly through the store; its Structure ID.
  int AddContact(const std::string& path);
  std::vector<std::string> TakeMessages();
  // A content value through FsContentGetValueW with a buffer of `size` bytes: "11 text",
  // "4 YYYY-MM-DD", "10 YYYY-MM-DDTHH:MM:SSZ" (UTC) or the negative result alone.
  std::string FieldValue(const std::string& path, int index, int size = 1024);

  std::filesystem::path dir_;
};

}  // namespace testing
}  // namespace linnet
