// The folders' content columns through the exported FsContent functions: the address book a
// folder is bound to and when its last sync ended.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "base/ole_date.h"
#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "settings/settings.h"
#include "store/phone_book.h"
#include "store/sync_state.h"
#include "sync/bound_folders.h"
#include "sync/sync_setup.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

// Content column indexes as the host passes them. The two stand last in the table, so 52 is the
// first index without a field.
constexpr int kBook = 50;
constexpr int kLastSync = 51;
constexpr const char* kFamilyUrl = "https://dav.example.com/addressbooks/anna/family/";

// Prepares bindings through the sync and store layers but reads them back through the exported
// functions. Results are compared as text: the type code and the value, as in "11 Family book" for
// a text or "10 2026-05-17T09:30:15Z" for a date and time, or the bare code when there is no
// value: -3 for an empty field, -1 for an unknown one.
class BoundFolderColumns : public PluginTest {
 protected:
  // Binds the folder as the configuration page does: Linnet.ini written at once.
  void Bind(const std::string& folder, const std::string& url, const std::string& name) {
    // The configuration is loaded afresh for each change, so that storing it keeps the bindings
    // made by earlier calls. A failed ASSERT leaves only this helper; the calling test goes on.
    const TSettings& settings = *Module()->Settings;
    sync::TSyncConfig config = sync::LoadSyncConfig(Book(), settings);
    ASSERT_TRUE(sync::BindFolder(Book(), config, folder, "Home", url, name));
    ASSERT_TRUE(sync::StoreSyncConfig(settings, config));
  }

  void Unbind(const std::string& folder) {
    const TSettings& settings = *Module()->Settings;
    sync::TSyncConfig config = sync::LoadSyncConfig(Book(), settings);
    ASSERT_TRUE(sync::UnbindFolder(Book(), config, folder));
    ASSERT_TRUE(sync::StoreSyncConfig(settings, config));
  }

  // What the sync stores about the folder's binding when it ends: done, or stopped on the way.
  void Synchronized(const std::string& folder, const std::string& url, const CivilTime& at,
                    bool done = true) {
    // The binding is looked up by the item's ID and the address together, so the folder must exist
    // and the address must be the one it is bound to for the columns to show this time.
    TSyncState state(Book().Database());
    TSyncBinding binding = state.Binding(Book().ResolvePath(folder), url);
    binding.FirstSyncDone = done;
    // Zero stands for a sync that has not ended; the column must then be empty and not show the
    // date that zero encodes.
    binding.LastSync = done ? EncodeOleDate(at) : 0;
    state.SaveBinding(binding);
  }

  // Both columns of the item, "book | last sync".
  std::string Columns(const std::string& path) {
    return FieldValue(path, kBook) + " | " + FieldValue(path, kLastSync);
  }

  void ExpectColumns(const std::vector<std::pair<std::string, std::string>>& cases) {
    for (const auto& [path, want] : cases) EXPECT_EQ(Columns(path), want) << path;
  }
};

// A folder is recognised with or without a trailing backslash. Contacts and service items inside a
// bound folder do not inherit its values, and a missing or empty path gives empty fields, not an
// error.
TEST_F(BoundFolderColumns, ShowTheAddressBookAndWhenTheLastSyncEnded) {
  MkDir("\\Family");
  MkDir("\\Work");
  AddContact("\\Family\\Smith");
  Bind("\\Family", kFamilyUrl, "Family book");
  const std::vector<std::pair<std::string, std::string>> before = {
      {"\\Family", "11 Family book | -3"},  // not synchronized yet
      {"\\Family\\", "11 Family book | -3"},
      {"\\Work", "-3 | -3"},
      {"\\", "-3 | -3"},
      {"\\Family\\Smith.vcf", "-3 | -3"},
      {"\\Family\\# Synchronize", "-3 | -3"},
      {"\\Missing", "-3 | -3"},
      {"", "-3 | -3"},
  };
  ExpectColumns(before);

  Synchronized("\\Family", kFamilyUrl, {2026, 5, 17, 9, 30, 15});
  ExpectColumns({
      {"\\Family", "11 Family book | 10 2026-05-17T09:30:15Z"},
      {"\\Work", "-3 | -3"},
      {"\\Family\\Smith.vcf", "-3 | -3"},
  });
  // A later sync replaces the time shown before, although the columns have already been read once.
  Synchronized("\\Family", kFamilyUrl, {2026, 5, 18, 23, 59, 59});
  EXPECT_EQ(Columns("\\Family"), "11 Family book | 10 2026-05-18T23:59:59Z");
}

TEST_F(BoundFolderColumns, ShowTheAddressOfABookWithoutNameAndNoTimeBeforeAFirstSyncEnded) {
  MkDir("\\Team");
  Bind("\\Team", "https://dav.example.com/team/", "");
  // A first sync stopped on the way leaves its row without an end.
  Synchronized("\\Team", "https://dav.example.com/team/", {}, false);
  // With an empty name the address itself is the text, so a bound folder never looks unbound.
  EXPECT_EQ(Columns("\\Team"), "11 https://dav.example.com/team/ | -3");
}

TEST_F(BoundFolderColumns, FollowBindingsMadeAndRemovedAfterTheyWereRead) {
  MkDir("\\Family");
  MkDir("\\Work");
  // Reading before the first binding matters: it gives the module the chance to remember that
  // nothing is bound, which the Bind that follows must overrule.
  EXPECT_EQ(Columns("\\Work"), "-3 | -3");
  Bind("\\Work", "https://dav.example.com/work/", "Work");
  EXPECT_EQ(Columns("\\Work"), "11 Work | -3");
  Synchronized("\\Work", "https://dav.example.com/work/", {2026, 1, 2, 3, 4, 5});
  EXPECT_EQ(Columns("\\Work"), "11 Work | 10 2026-01-02T03:04:05Z");

  // Bound to another address book: what the sync knew of the first one is gone.
  Bind("\\Work", "https://dav.example.com/office/", "Office");
  // The time saved for the work address must not show under the office address, hence an empty
  // second column until the new book has been synchronized.
  EXPECT_EQ(Columns("\\Work"), "11 Office | -3");
  Unbind("\\Work");
  ExpectColumns({{"\\Work", "-3 | -3"}, {"\\Family", "-3 | -3"}});
}

TEST_F(BoundFolderColumns, StayWithAFolderRenamedAndMovedAndGoWithADeletedOne) {
  MkDir("\\Family");
  Bind("\\Family", kFamilyUrl, "Family book");
  Synchronized("\\Family", kFamilyUrl, {2026, 5, 17, 9, 30, 15});
  const std::string both = "11 Family book | 10 2026-05-17T09:30:15Z";
  ASSERT_EQ(Columns("\\Family"), both);

  // The binding belongs to the stored item and not to its path: after the rename the new path
  // shows both values and the old one shows none. The second call does the same across folders.
  ASSERT_EQ(RenMov("\\Family", "\\Relatives", true, false), 0);
  ExpectColumns({{"\\Relatives", both}, {"\\Family", "-3 | -3"}});
  MkDir("\\Home");
  ASSERT_EQ(RenMov("\\Relatives", "\\Home\\Relatives", true, false), 0);
  ExpectColumns({{"\\Home\\Relatives", both}, {"\\Relatives", "-3 | -3"}});
  // A new folder by the old name is not the bound one.
  MkDir("\\Family");
  EXPECT_EQ(Columns("\\Family"), "-3 | -3");

  // Deleting must take the binding along. The folder is made again under the same path, where a
  // binding still found by path would show up.
  ASSERT_TRUE(RemoveDir("\\Home\\Relatives"));
  MkDir("\\Home\\Relatives");
  EXPECT_EQ(Columns("\\Home\\Relatives"), "-3 | -3");
}

TEST_F(BoundFolderColumns, CannotBeEditedAndEndBeforeIndex52) {
  MkDir("\\Family");
  AddContact("\\Family\\Smith");
  Bind("\\Family", kFamilyUrl, "Family book");
  // The same refusal is expected for a bound folder and for a contact, so it depends on the column
  // and not on the item.
  for (const char* path : {"\\Family", "\\Family\\Smith.vcf"}) {
    std::u16string wide = Utf8ToUtf16(path);
    std::u16string text = u"Other book";
    EXPECT_EQ(FsContentSetValueW(wide.data(), kBook, 0, host::ft_stringw, text.data(), 0),
              host::ft_nosuchfield)
        << path;
    host::FileTime time{1, 2};
    // A correctly typed value is passed here, so the refusal cannot come from a type that does not
    // match the column.
    EXPECT_EQ(FsContentSetValueW(wide.data(), kLastSync, 0, host::ft_datetime, &time, 0),
              host::ft_nosuchfield)
        << path;
    // The ANSI function passes a date and time on as it is, never as a text.
    std::string ansi = path;
    EXPECT_EQ(FsContentSetValue(ansi.data(), kLastSync, 0, host::ft_datetime, &time, 0),
              host::ft_nosuchfield)
        << path;
    EXPECT_EQ(FieldValue(path, 52), "-1") << path;
  }
  // The refused calls left the binding and its empty sync time as they were.
  EXPECT_EQ(Columns("\\Family"), "11 Family book | -3");
}

TEST_F(BoundFolderColumns, AnsiValuesAndSmallBuffers) {
  MkDir("\\Family");
  Bind("\\Family", kFamilyUrl, "Family book");
  Synchronized("\\Family", kFamilyUrl, {2026, 5, 17, 9, 30, 15});
  std::string path = "\\Family";
  char text[64] = {};
  // The ANSI function answers with ft_string, where the wide one reports the text as type 11.
  EXPECT_EQ(FsContentGetValue(path.data(), kBook, 0, text, sizeof text, 0), host::ft_string);
  EXPECT_STREQ(text, "Family book");
  host::FileTime time{};
  EXPECT_EQ(FsContentGetValue(path.data(), kLastSync, 0, &time, sizeof time, 0), host::ft_datetime);
  // The file time comes as two 32-bit halves. The high one is widened before the shift, since
  // shifting a 32-bit value by 32 would be undefined.
  const uint64_t ticks = (uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime;
  EXPECT_EQ(FormatIsoDateTime(FileTimeToOleDate(ticks)), "2026-05-17T09:30:15Z");
  // A buffer too small for a file time gets nothing.
  EXPECT_EQ(FsContentGetValue(path.data(), kLastSync, 0, &time, sizeof time - 1, 0),
            host::ft_fieldempty);
  // A file time takes 8 bytes: a buffer of 7 counts as an empty field and is not filled in part,
  // while exactly 8 is enough.
  EXPECT_EQ(FieldValue("\\Family", kLastSync, 7), "-3");
  EXPECT_EQ(FieldValue("\\Family", kLastSync, 8), "10 2026-05-17T09:30:15Z");
}

TEST_F(BoundFolderColumns, ReadNoContactAndTheBindingsOnceForAListing) {
  MkDir("\\Family");
  MkDir("\\Work");
  Bind("\\Family", kFamilyUrl, "Family book");
  Synchronized("\\Family", kFamilyUrl, {2026, 5, 17, 9, 30, 15});
  for (int n = 0; n < 200; ++n) AddContact("\\Family\\Person" + std::to_string(n));
  TModuleState& state = *Module();
  // The counters are taken after the setup, so only reads caused by the listing and the queries
  // below are counted.
  const uint64_t contact_reads = state.ContentCache.reads();
  const uint64_t binding_reads = state.BoundFolderColumns.reads();
  const std::vector<std::string> names = LsNames("\\Family");
  ASSERT_GT(names.size(), 200u);  // the contacts and the service items
  int empty = 0;
  for (const std::string& name : names)
    for (int index : {kBook, kLastSync})
      if (FieldValue("\\Family\\" + name, index) == "-3") ++empty;
  // Two columns for each listed name, contacts and service items alike, must be empty; for 203
  // names, say, that would be 406.
  EXPECT_EQ(empty, static_cast<int>(2 * names.size()));
  // The root listing holds the bound folder itself. Its values are dropped here, as only the cost
  // of asking for them is of interest.
  for (const std::string& name : LsNames("\\"))
    for (int index : {kBook, kLastSync}) FieldValue("\\" + name, index);
  EXPECT_EQ(state.ContentCache.reads(), contact_reads);
  // Exactly one read: the binding just stored has to be fetched once, and hundreds of later
  // queries are answered from that. No query may load a contact, since these columns do not depend
  // on one.
  EXPECT_EQ(state.BoundFolderColumns.reads(), binding_reads + 1);
  // Asked after the counts were compared, this shows that the single read did bring the right
  // values.
  EXPECT_EQ(Columns("\\Family"), "11 Family book | 10 2026-05-17T09:30:15Z");
}

}  // namespace
}  // namespace linnet::testing
