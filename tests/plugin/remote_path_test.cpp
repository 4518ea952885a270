// The host's remote paths at the exported functions: "/" as well as "\" in the Linux build.
#include "plugin/remote_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

// Runs one table on both platforms. Off Windows, slashes become backslashes and one final slash is
// dropped, except for the root: "/Friends/" gives "\Friends", but "/" gives "\". A final backslash
// stays. A null path gives an empty text.
TEST(RemotePath, TakesSlashesOnLinuxOnly) {
  struct Case {
    const char16_t* host;
    const char* linux_form;
  } cases[] = {
      {u"\\", "\\"},
      {u"/", "\\"},
      {u"/Friends", "\\Friends"},
      {u"/Friends/", "\\Friends"},  // a folder named with its final separator
      {u"/Friends/Anna.vcf", "\\Friends\\Anna.vcf"},
      {u"\\Friends\\", "\\Friends\\"},  // as the Windows host writes it: unchanged
      {u"\\Friends/Anna", "\\Friends\\Anna"},
      {nullptr, ""},
  };
  for (const auto& c : cases) {
    const std::string as_given = Utf16ToUtf8(Utf16View(c.host));
#ifdef _WIN32
    // On Windows the path passes through as given, and even one with "/" does not count as written
    // with slashes.
    EXPECT_EQ(RemotePath(c.host), as_given);
    EXPECT_FALSE(WrittenWithSlashes(c.host));
#else
    EXPECT_EQ(RemotePath(c.host), c.linux_form) << as_given;
    EXPECT_EQ(WrittenWithSlashes(c.host), as_given.find('/') != std::string::npos) << as_given;
#endif
  }
  // The flag alone picks the form here, so these two lines hold on both platforms.
  EXPECT_EQ(InHostForm("\\Friends\\Anna.vcf", true), "/Friends/Anna.vcf");
  EXPECT_EQ(InHostForm("\\Friends\\Anna.vcf", false), "\\Friends\\Anna.vcf");
}

#ifndef _WIN32

// Everything the host does in the drive, with "/" paths, as a Linux file manager does it.
class SlashPaths : public PluginTest {
 protected:
  // Writes the card to a local file and hands it to the module. The remote name goes both ways: it
  // is passed in, and replaced by what the buffer holds after the call.
  int Put(const std::string& local_name, const std::string& card, std::string& remote) {
    const std::filesystem::path local = dir_ / local_name;
    std::ofstream(local, std::ios::binary) << card;
    std::u16string wide_local = Utf8ToUtf16(local.string());
    std::u16string buffer = Utf8ToUtf16(remote);
    // Room for a name the module may write back; the added characters are zeros, so the path still
    // ends where it did.
    buffer.resize(host::kMaxPath);
    const int result = FsPutFileW(wide_local.data(), buffer.data(), 0);
    remote = Utf16ToUtf8(Utf16View(buffer.data()));
    return result;
  }
  int Get(const std::string& remote, const std::string& local_name) {
    std::u16string wide_remote = Utf8ToUtf16(remote);
    std::u16string buffer = Utf8ToUtf16((dir_ / local_name).string());
    buffer.resize(host::kMaxPath);
    host::RemoteInfo info{};
    info.Attr = 0x80;
    return FsGetFileW(wide_remote.data(), buffer.data(), 0, &info);
  }
  // Unlike FieldValue, gives a text without its type number in front. The size passed is in bytes,
  // 512 for 256 characters.
  std::string Field(const std::string& path, int index) {
    std::u16string wide = Utf8ToUtf16(path);
    char16_t buffer[256] = {};
    const int type = FsContentGetValueW(wide.data(), index, 0, buffer, sizeof buffer, 0);
    return type == host::ft_stringw ? Utf16ToUtf8(Utf16View(buffer)) : std::to_string(type);
  }
};

// One story in which each step builds on the tree left by the one before, so the order matters.
// Changes go in with "/" paths, and the store is asked with "\" paths whether they arrived.
// Results differ by function: making and deleting give 1 on success, while putting, getting,
// moving and setting a value give 0.
TEST_F(SlashPaths, ListMakeCopyRenameReadAndDeleteAsWithBackslashes) {
  EXPECT_EQ(MkDir("/Friends"), 1);
  EXPECT_EQ(MkDir("/Friends/Old/"), 1);
  EXPECT_NE(Book().ResolvePath("\\Friends\\Old"), kNoItem);
  EXPECT_EQ(Ls("/"), Ls("\\"));
  EXPECT_EQ(Ls("/Friends/"), Ls("\\Friends"));
  EXPECT_EQ(LsNames("/Friends/").size(), 3u);  // Old and two service items

  std::string remote = "/Friends/card.vcf";
  EXPECT_EQ(Put("card.vcf", "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Smith;Anna\r\nEND:VCARD\r\n", remote),
            0);
  EXPECT_EQ(remote, "/Friends/card.vcf");  // handed back as the host wrote it
  // The contact is listed after the folder and the service items, hence back().
  EXPECT_EQ(LsNames("/Friends").back(), "card.vcf");
  EXPECT_EQ(Field("/Friends/card.vcf", 4), "Smith");
  EXPECT_EQ(Get("/Friends/card.vcf", "out.vcf"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "out.vcf"));

  EXPECT_EQ(RenMov("/Friends/card.vcf", "/Friends/Old/Anna.vcf", true, false), 0);
  EXPECT_EQ(LsNames("/Friends/Old").back(), "Anna.vcf");
  // The store knows the contact without the ".vcf" that the host sees.
  EXPECT_EQ(Book().ResolvePath("\\Friends\\card"), kNoItem);
  std::u16string setting_path = u"/Friends/Old/Anna.vcf";
  std::u16string value = u"Jones";
  // Field 4 is the last name, as the "Smith" read above shows. Changing it leaves the file name
  // alone, so the contact is still found as "Anna.vcf" below.
  EXPECT_EQ(FsContentSetValueW(setting_path.data(), 4, 0, host::ft_stringw, value.data(), 0), 0);
  EXPECT_EQ(Field("/Friends/Old/Anna.vcf", 4), "Jones");
  EXPECT_EQ(Delete("/Friends/Old/Anna.vcf"), 1);
  EXPECT_EQ(RemoveDir("/Friends/Old/"), 1);
  EXPECT_EQ(Book().ResolvePath("\\Friends\\Old"), kNoItem);
  // One service item remains of the two counted while the folder had an entry.
  EXPECT_EQ(LsNames("/Friends"), Names{"# Create contact"});  // an empty folder
  EXPECT_TRUE(TakeMessages().empty());
}

// Both calls open a form, which takes its input from a script in Host().answers. A script has to
// be queued before its call, because the form runs inside FsExecuteFileW.
TEST_F(SlashPaths, RunTheServiceItemsAndVerbs) {
  MkDir("/Friends");
  AddContact("\\Friends\\Anna");
  std::u16string create = u"/Friends/# Create contact";
  std::u16string open = u"open";
  Host().answers.push_back(
      "set ledFirstNameSummary Ben\nset ledLastNameSummary Stone\nclick btOk\n");
  EXPECT_EQ(FsExecuteFileW(7, create.data(), open.data()), 0);
  // The new contact's name is put together from the first and last names typed into the form.
  EXPECT_NE(Book().ResolvePath("\\Friends\\Ben Stone"), kNoItem);
  std::u16string properties = u"properties";
  std::u16string anna = u"/Friends/Anna.vcf";
  // The name is first freed from the full name, so that the typed "Ann" becomes the file name.
  Host().answers.push_back("set chbFileNameByFullName 0\nset ledFileName Ann\nclick btOk\n");
  EXPECT_EQ(FsExecuteFileW(7, anna.data(), properties.data()), 0);
  EXPECT_NE(Book().ResolvePath("\\Friends\\Ann"), kNoItem);
  // Creating and editing use the same form, so its name is recorded twice.
  EXPECT_EQ(Host().forms, (Names{"fmEditItem", "fmEditItem"}));
}

#endif

}  // namespace
}  // namespace linnet::testing
