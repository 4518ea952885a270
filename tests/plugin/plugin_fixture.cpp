/*
 * Runs the module in a temporary folder and turns its exported functions into helpers that take
 * UTF-8 paths and return plain values. SetUp prepares the folder, environment and settings before
 * attaching; TearDown detaches before deleting. Host() is shared with the module: Ls reads the
 * last error from it, and TakeMessages empties what has gathered there.
 */
#include "tests/plugin/plugin_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "base/ole_date.h"
#include "base/utf.h"
#include "platform/clock.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "tests/plugin/emulated_host.h"

namespace linnet::testing {

void PluginTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Process ID, suite and test name keep test processes running side by side apart, as in
  // "linnet-4711-SlashPaths-RunTheServiceItemsAndVerbs".
  dir_ = std::filesystem::temp_directory_path() / ("linnet-" + std::to_string(::getpid()) + "-" +
                                                   info->test_suite_name() + "-" + info->name());
  // An earlier process with the same ID may have left a folder behind.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  // WriteHostIni sets this for the whole process and TearDown leaves it set, so it would reach the
  // next test.
  unsetenv("COMMANDER_INI");
  if (const std::string text = SettingsText(); !text.empty())
    std::ofstream(dir_ / "Linnet.ini", std::ios::binary) << text;
  AttachModule((dir_ / "Linnet.wfx").string());
  ASSERT_NE(Module()->FileSystem, nullptr) << Module()->StartupError.value_or("");
  // Cleared after attaching, so that a test sees what its own calls leave in the host.
  Host().Clear();
}

void PluginTest::TearDown() {
  DetachModule();
  std::filesystem::remove_all(dir_);
}

void PluginTest::Reload() {
  DetachModule();
  AttachModule((dir_ / "Linnet.wfx").string());
}

void PluginTest::WriteHostIni(const std::string& text) {
  const auto file = dir_ / "wincmd.ini";
  std::ofstream(file, std::ios::binary) << text;
  // Set before the reload, since the attach in SetUp ran without it.
  setenv("COMMANDER_INI", file.c_str(), 1);
  Reload();
}

TPhoneBook& PluginTest::Book() { return *Module()->PhoneBook; }

std::string PluginTest::FieldValue(const std::string& path, int index, int size) {
  std::u16string wide = Utf8ToUtf16(path);
  // At least one byte, so that data() is valid for size 0; the "x" filling keeps unwritten bytes
  // from passing for a terminating zero.
  std::vector<char> buffer(size > 0 ? size : 1, 'x');
  const int type = FsContentGetValueW(wide.data(), index, 0, buffer.data(), size, 0);
  if (type == host::ft_stringw) {
    std::u16string text(reinterpret_cast<const char16_t*>(buffer.data()));
    return "11 " + Utf16ToUtf8(text);
  }
  if (type == host::ft_date) {
    host::ContentDate d;
    // Copied out because a char buffer need not be aligned for the struct.
    std::memcpy(&d, buffer.data(), sizeof d);
    char text[32];
    std::snprintf(text, sizeof text, "4 %04d-%02d-%02d", d.wYear, d.wMonth, d.wDay);
    return text;
  }
  if (type == host::ft_datetime) {
    host::FileTime t;
    std::memcpy(&t, buffer.data(), sizeof t);
    // Widened before the shift, or the high half would be lost: high 1 and low 2 give 4294967298.
    const uint64_t ticks = (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime;
    return "10 " + FormatIsoDateTime(FileTimeToOleDate(ticks));
  }
  return std::to_string(type);
}

std::vector<std::string> PluginTest::Ls(const std::string& path) {
  std::u16string wide = Utf8ToUtf16(path);
  host::FindDataW record{};
  const intptr_t handle = FsFindFirstW(wide.data(), &record);
  if (handle == -1) return {"-1 error " + std::to_string(Host().last_error)};
  std::vector<std::string> lines;
  // A successful FsFindFirstW has already filled the first record, so it is stored before the next
  // is asked for.
  do {
    char attributes[16];
    std::snprintf(attributes, sizeof attributes, "%08X", record.dwFileAttributes);
    lines.push_back(std::string(attributes) + "\t" + Utf16ToUtf8(Utf16View(record.cFileName)));
  } while (FsFindNextW(handle, &record));
  FsFindClose(handle);
  return lines;
}

std::vector<std::string> PluginTest::LsNames(const std::string& path) {
  std::vector<std::string> names;
  // The error line of a failed Ls has no tab: npos + 1 wraps to 0 and the whole line is kept.
  for (const std::string& line : Ls(path)) names.push_back(line.substr(line.find('\t') + 1));
  return names;
}

int PluginTest::MkDir(const std::string& path) {
  std::u16string wide = Utf8ToUtf16(path);
  return FsMkDirW(wide.data());
}

int PluginTest::RemoveDir(const std::string& path) {
  std::u16string wide = Utf8ToUtf16(path);
  return FsRemoveDirW(wide.data());
}

int PluginTest::Delete(const std::string& path) {
  std::u16string wide = Utf8ToUtf16(path);
  return FsDeleteFileW(wide.data());
}

int PluginTest::RenMov(const std::string& from, const std::string& to, bool move, bool overwrite) {
  std::u16string a = Utf8ToUtf16(from);
  std::u16string b = Utf8ToUtf16(to);
  return FsRenMovFileW(a.data(), b.data(), move, overwrite, nullptr);
}

int PluginTest::SetAttr(const std::string& path, uint32_t attributes) {
  std::u16string wide = Utf8ToUtf16(path);
  return FsSetAttrW(wide.data(), static_cast<int>(attributes));
}

int PluginTest::AddContact(const std::string& path) {
  TPhoneRec contact;
  TPhoneBook::ClearContact(contact);
  // "\Friends\Anna" gives "Anna"; without a backslash the whole path is the last name.
  contact.LastName = path.substr(path.rfind('\\') + 1);
  contact.StrByFullName = false;
  TItemProperties item;
  item.Name = path;
  item.Type = kAttrNormal;
  item.DateTime = item.DateTimeMod = platform::NowUtc();
  return Book().AddItem(item, &contact).ID;
}

std::vector<std::string> PluginTest::TakeMessages() {
  std::vector<std::string> messages = std::move(Host().messages);
  Host().messages.clear();
  // The forms go too, so check Host().forms before calling this.
  Host().forms.clear();
  return messages;
}

}  // namespace linnet::testing
