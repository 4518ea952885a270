// Directory listings through FsFindFirstW/FsFindNextW.
#include <gtest/gtest.h>

#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "tests/plugin/emulated_host.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

class Listing : public PluginTest {};

// Configuration and Export all in one file are offered in the root only, while E-mail to selected
// and Export appear once a folder has items of its own. Service items come first, then folders,
// then contacts.
TEST_F(Listing, ShowsServiceItemsBeforeItemsInTheirOrder) {
  // Each entry is the attributes in hex, a tab and the name. 30000080 is the kind 0x30000000 that
  // ServiceItemKind gives for "# Create contact", joined with the file attribute 0x80; a folder
  // carries 0x10.
  EXPECT_EQ(Ls("\\"), (Names{"28000080\t# Configuration", "30000080\t# Create contact"}));
  MkDir("\\Work");
  EXPECT_EQ(Ls("\\Work"), (Names{"30000080\t# Create contact"}));
  AddContact("\\Anna Smith");
  AddContact("\\Work\\Bob");
  EXPECT_EQ(Ls("\\"), (Names{"28000080\t# Configuration", "24000080\t# E-mail to selected",
                             "22000080\t# Export all in one file", "30000080\t# Create contact",
                             "00000010\tWork", "00000080\tAnna Smith.vcf"}));
  EXPECT_EQ(LsNames("\\Work"), (Names{"# E-mail to selected", "# Create contact", "Bob.vcf"}));
  EXPECT_EQ(LsNames("\\Work\\"), LsNames("\\Work"));
}

TEST_F(Listing, RefusesPathsThatNameNoFolder) {
  AddContact("\\Anna Smith");
  for (const char* path : {"\\Anna Smith.vcf", "\\Anna Smith", "\\Missing", "\\# Configuration"}) {
    // Reset for each path, so that the error 3 (ERROR_PATH_NOT_FOUND) below must come from this
    // very call.
    Host().last_error = 0;
    EXPECT_EQ(Ls(path), Names{"-1 error 3"}) << path;
    EXPECT_EQ(TakeMessages(),
              Names{"Cannot go to folder \"Phonebook:" + std::string(path) + "\"."});
  }
}

TEST_F(Listing, SkipsHiddenItemsUnlessTheHostShowsThem) {
  AddContact("\\Anna Smith");
  AddContact("\\Secret");
  // 0x22 is hidden (0x2) plus archive (0x20). Secret sorts after Anna Smith, so looking at the
  // last name is enough to see whether it is listed.
  ASSERT_EQ(SetAttr("\\Secret.vcf", 0x22), 1);
  EXPECT_EQ(LsNames("\\").back(), "Anna Smith.vcf");
  // Written while the plugin is already attached: the next listing has to pick up both values from
  // the file without a new attach.
  WriteHostIni("[Configuration]\nShowHiddenSystem=1\nGetTextMode=3\n");
  EXPECT_EQ(Ls("\\").back(), "00000022\tSecret.vcf");
  EXPECT_EQ(Module()->GetTextMode, 3);
}

TEST_F(Listing, LeavesOutBlankNames) {
  AddContact("\\Anna");
  // Plain SQL puts in a folder (16) named by three blanks and a contact (128) with an empty name,
  // so the listing itself must drop them.
  Book().Database().Execute(
      "INSERT INTO Structure(ParentID,Name,Type,DateTime) VALUES (0,'   ',16,1),(0,'',128,1);");
  EXPECT_EQ(LsNames("\\").back(), "Anna.vcf");
  // Four service items and Anna.
  EXPECT_EQ(LsNames("\\").size(), 5u);
}

TEST_F(Listing, LeavesOutNamesTooLongForTheHostAndSaysSoOnce) {
  AddContact("\\Anna");
  // 260 units leave no room for the terminating null in a name field of 260 units such as that of
  // WIN32_FIND_DATA.
  AddContact("\\" + std::string(256, 'x'));  // 260 units with ".vcf"
  EXPECT_EQ(LsNames("\\").back(), "Anna.vcf");
  EXPECT_EQ(
      TakeMessages(),
      Names{"Some items of folder \"Phonebook:\\\" are not listed: their names are too long."});
  // The first notice was taken above, so a second one for the same folder would show up here.
  LsNames("\\");
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(Listing, ConvertsNamesAndTimesForTheAnsiHost) {
  AddContact("\\M\xC3\xBCller");
  // Times are stored as days since 1899-12-30 with the time of day as the fraction: 2.0 is
  // 1900-01-01, and 41699.5 is noon of 2014-03-01.
  ASSERT_EQ(Book().SetItemTimes("\\M\xC3\xBCller", 2.0, 41699.5), StoreResult::kOk);
  char path[] = "\\";
  host::FindDataA record{};
  const intptr_t handle = FsFindFirst(path, &record);
  ASSERT_NE(handle, -1);
  // Service items are listed first, so the record of the last successful FsFindNext is the
  // contact.
  host::FindDataA item{};
  while (FsFindNext(handle, &record)) item = record;
  FsFindClose(handle);
  EXPECT_STREQ(item.cFileName, "M\xFCller.vcf");  // windows-1252
  // 1900-01-01 and 2014-03-01 12:00 as file times, with no time-zone shift.
  const auto ticks = [](host::FileTime t) {
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return (uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime;
  };
  // 109207 days from 1601-01-01 to 1900-01-01, times 864,000,000,000 ticks of 100 ns a day.
  EXPECT_EQ(ticks(item.ftCreationTime), 94354848000000000ull);
  // 41697.5 days later than the creation time: 150904.5 days times the same 864,000,000,000 ticks.
  EXPECT_EQ(ticks(item.ftLastWriteTime), 130381488000000000ull);
}

TEST_F(Listing, IgnoresHandlesItDidNotHandOut) {
  host::FindDataW record{};
  EXPECT_EQ(FsFindNextW(12345, &record), 0);
  EXPECT_EQ(FsFindClose(12345), 0);
}

class ListingWithoutServiceItems : public PluginTest {
 protected:
  std::string SettingsText() const override {
    return "[Display]\nShowServiceItemConfig=0\nShowServiceItemCreate=0\n"
           "ShowServiceItemSendMail=0\nShowServiceItemExportAllInOne=0\nShowExt=0\n";
  }
};

// An empty folder offers creation even with ShowServiceItemCreate=0. The item goes away as soon as
// the folder has content, and ShowExt=0 takes ".vcf" off the contact's name.
TEST_F(ListingWithoutServiceItems, StillOffersCreationInEmptyFolders) {
  EXPECT_EQ(LsNames("\\"), Names{"# Create contact"});
  MkDir("\\Trips");
  AddContact("\\Anna Smith");
  EXPECT_EQ(LsNames("\\"), (Names{"Trips", "Anna Smith"}));
}

}  // namespace
}  // namespace linnet::testing
