// Folder and item operations through the exported functions.
#include <gtest/gtest.h>

#include "base/ole_date.h"
#include "base/utf.h"
#include "plugin/entry_points.h"
#include "plugin/module_state.h"
#include "store/phone_book.h"
#include "store/phone_rec.h"
#include "store/schema.h"
#include "tests/plugin/plugin_fixture.h"

namespace linnet::testing {
namespace {

using Names = std::vector<std::string>;

// Renames, moves, copies, deletes and re-dates items through the exported functions and then looks
// in the phone book for what became of them. Contacts are addressed with or without ".vcf" in
// these calls but stand in the book without it. The return codes differ by call: for a rename 0
// means done or refused and 1 that the target exists, while for deleting, attributes and times 1
// means success. A refused rename therefore shows only in the messages and in the paths
// afterwards.
class ItemOperations : public PluginTest {
 protected:
  std::string Field(const std::string& path, int column) {
    const int id = Book().ResolvePath(path);
    const auto value = Book().GetContactColumn(id, column);
    return value ? value->Text : "<none>";
  }
  // Either time may be null, which leaves the stored one as it is; the middle argument, the time
  // of last access, is not used. The path is copied into a string of its own because the exported
  // function takes a writable buffer.
  int SetTime(const std::string& path, const host::FileTime* created,
              const host::FileTime* written) {
    std::u16string wide = Utf8ToUtf16(path);
    return FsSetTimeW(wide.data(), const_cast<host::FileTime*>(created), nullptr,
                      const_cast<host::FileTime*>(written));
  }
};

TEST_F(ItemOperations, RenamesInPlaceKeepingTheContact) {
  MkDir("\\Work");
  const int id = AddContact("\\Work\\Anna Smith");
  EXPECT_EQ(RenMov("\\Work\\Anna Smith.vcf", "\\Work\\Anna Jones.vcf", true, false), 0);
  // The same id under the new path: the item was renamed, not made anew.
  EXPECT_EQ(Book().ResolvePath("\\Work\\Anna Jones"), id);
  // Only the item's name changes; the contact's own name fields keep what they held.
  EXPECT_EQ(Field("\\Work\\Anna Jones", kColLastName), "Anna Smith");
  EXPECT_TRUE(TakeMessages().empty());
}

// Home does not exist before the move, so the call has to create it on the way.
TEST_F(ItemOperations, MovesIntoAFolderItCreates) {
  MkDir("\\Work");
  const int id = AddContact("\\Work\\Anna Smith");
  EXPECT_EQ(RenMov("\\Work\\Anna Smith.vcf", "\\Home\\Anna Smith.vcf", true, false), 0);
  const int home = Book().ResolvePath("\\Home");
  ASSERT_NE(home, -1);
  EXPECT_EQ(Book().ReadItemById(id)->ParentID, home);
  EXPECT_EQ(Book().ResolvePath("\\Work\\Anna Smith"), -1);
}

TEST_F(ItemOperations, CopiesContactDataToANewItem) {
  MkDir("\\Work");
  const int id = AddContact("\\Work\\Anna Smith");
  ASSERT_TRUE(Book().SetContactText(id, kColNote, "met in Rome"));
  EXPECT_EQ(RenMov("\\Work\\Anna Smith.vcf", "\\Home\\Anna Smith.vcf", false, false), 0);
  const int copy = Book().ResolvePath("\\Home\\Anna Smith");
  ASSERT_NE(copy, -1);
  // A copy has an id of its own, unlike a move, and both notes must be there afterwards.
  EXPECT_NE(copy, id);
  EXPECT_EQ(Field("\\Home\\Anna Smith", kColNote), "met in Rome");
  EXPECT_EQ(Field("\\Work\\Anna Smith", kColNote), "met in Rome");
  EXPECT_EQ(Book().GetItemType(copy), kAttrNormal);
}

TEST_F(ItemOperations, RefusesBadTargetsAndLeavesServiceItemsAlone) {
  AddContact("\\Anna");
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\An:na.vcf", true, false), 0);
  EXPECT_EQ(
      TakeMessages(),
      Names{
          "Cannot copy/rename to \"An:na\". The new name contains characters that are not allowed: "
          "/|<>\"?:*"});
  EXPECT_NE(Book().ResolvePath("\\Anna"), -1);
  // A service item is left alone without a message, unlike the bad name above.
  EXPECT_EQ(RenMov("\\# Configuration", "\\Settings", true, false), 0);
  EXPECT_EQ(Book().ResolvePath("\\Settings"), -1);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ItemOperations, AsksBeforeReplacingAContact) {
  const int anna = AddContact("\\Anna");
  AddContact("\\Bob");
  MkDir("\\Work");
  // Names clash only within one folder: the Bob in the root does not stand in the way of one in
  // Work.
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\Work\\Bob.vcf", true, false), 0);  // no Bob in Work yet
  AddContact("\\Anna");
  const int second = Book().ResolvePath("\\Anna");
  // Without leave to overwrite, the answer is 1 and nothing changes, so the host can ask the user
  // and call again with leave, as the next line does.
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\Bob.vcf", true, false), 1);
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\Bob.vcf", true, true), 0);
  // The moved contact keeps its id and takes over the path; the Bob that stood there is gone.
  EXPECT_EQ(Book().ResolvePath("\\Bob"), second);
  EXPECT_EQ(Book().ResolvePath("\\Work\\Bob"), anna);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ItemOperations, NeverReplacesAFolderByAFile) {
  AddContact("\\Anna");
  MkDir("\\Work");
  // At first a folder in the way is answered like any existing target; only the call with leave to
  // overwrite gets the refusal and its message.
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\Work", true, false), 1);
  EXPECT_EQ(RenMov("\\Anna.vcf", "\\Work", true, true), 0);
  EXPECT_EQ(TakeMessages(), Names{"It is not possible to overwrite folder \"Phonebook:\\Work\" "
                                  "with file \"Phonebook:\\Anna\"."});
  EXPECT_NE(Book().ResolvePath("\\Anna"), -1);
  EXPECT_NE(Book().ResolvePath("\\Work"), -1);
}

// Leave to overwrite does not extend to folders: Inner is neither replaced nor merged, and the
// contact inside keeps its id.
TEST_F(ItemOperations, KeepsAFolderThatAnotherWouldReplace) {
  MkDir("\\A\\Inner");
  MkDir("\\B\\Inner");
  const int kept = AddContact("\\B\\Inner\\Keep");
  EXPECT_EQ(RenMov("\\A\\Inner", "\\B\\Inner", true, true), 0);
  EXPECT_EQ(TakeMessages(),
            Names{"Cannot copy/rename \"Phonebook:\\A\\Inner\" to \"Phonebook:\\B\\Inner\"."});
  EXPECT_EQ(Book().ResolvePath("\\B\\Inner\\Keep"), kept);
}

TEST_F(ItemOperations, DeletesContactsButNeverServiceItems) {
  AddContact("\\Anna");
  EXPECT_EQ(Delete("\\# Configuration"), 1);
  EXPECT_EQ(Delete("\\Missing.vcf"), 0);
  EXPECT_EQ(Delete("\\Anna.vcf"), 1);
  EXPECT_EQ(Book().ResolvePath("\\Anna"), -1);
  MkDir("\\Work");
  EXPECT_EQ(RemoveDir("\\Work"), 1);
  // The folder is already gone, so the second call fails.
  EXPECT_EQ(RemoveDir("\\Work"), 0);
}

// A folder keeps the bit 0x10 whatever word is set, so 0x2 is stored as 0x12. A contact stores the
// word as given, except that 0 becomes 0x80.
TEST_F(ItemOperations, StoresAttributeWords) {
  MkDir("\\Work");
  AddContact("\\Anna");
  struct Case {
    const char* path;
    uint32_t word;
    int result;
    const char* stored;
    uint32_t type;
  } cases[] = {
      {"\\Work", 0, 1, "\\Work", 0x10},        {"\\Work", 0x2, 1, "\\Work", 0x12},
      {"\\Anna.vcf", 0, 1, "\\Anna", 0x80},    {"\\Anna.vcf", 0x22, 1, "\\Anna", 0x22},
      {"\\Anna", 0x2000, 1, "\\Anna", 0x2000}, {"\\# Configuration", 0x80, 0, nullptr, 0},
      {"\\Missing.vcf", 0x80, 0, nullptr, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetAttr(c.path, c.word), c.result) << c.path;
    // The refused cases have no stored path, as there is no word to compare.
    if (c.stored) {
      EXPECT_EQ(Book().GetItemTypeByPath(c.stored), c.type) << c.path;
    }
  }
}

TEST_F(ItemOperations, SetsTimesWithoutTimeZoneShift) {
  AddContact("\\Anna");
  // Taken before any change, so that each call can be checked for the time it must leave alone.
  const auto before = Book().GetItemTimes("\\Anna");
  const host::FileTime written{0x2A0D6000, 0x01CF3543};   // some time in 2014
  EXPECT_EQ(SetTime("\\Anna.vcf", nullptr, nullptr), 1);  // no write time: nothing changes
  EXPECT_EQ(Book().GetItemTimes("\\Anna")->DateTimeMod, before->DateTimeMod);
  EXPECT_EQ(SetTime("\\Anna.vcf", nullptr, &written), 1);
  const auto after = Book().GetItemTimes("\\Anna");
  EXPECT_EQ(after->DateTime, before->DateTime);  // no creation time: kept
  // The two 32-bit halves are joined into one 64-bit count; the high half is widened first, as a
  // 32-bit value can't be shifted by 32. OLE dates count in days, so 1e-9 allows about 0.09
  // milliseconds of rounding, far less than any time zone shift.
  EXPECT_NEAR(after->DateTimeMod,
              FileTimeToOleDate((uint64_t{written.dwHighDateTime} << 32) | written.dwLowDateTime),
              1e-9);
  EXPECT_EQ(SetTime("\\# Configuration", &written, &written), 0);
  EXPECT_EQ(SetTime("\\Missing.vcf", &written, &written), 0);
}

}  // namespace
}  // namespace linnet::testing
