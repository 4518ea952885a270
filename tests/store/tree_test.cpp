/*
 * Pins down how the phone book keeps its tree of folders and contacts, from looking items up by
 * path or ID to adding, moving and deleting them. SetUp() builds the same small tree for each test
 * and keeps the IDs, which the tests use as the expected answers. Changes go through book_, while
 * raw SQL puts the file into states the book would not write itself and compares whole tables
 * before and after. Several tests check that a refused or failing change leaves no trace.
 */
#include <gtest/gtest.h>

#include "phone_book_fixture.h"
#include "platform/clock.h"

namespace linnet {
namespace {

using testing::Person;
using testing::PhoneBookTest;
using testing::RawQuery;
using testing::RawSql;
using testing::Rows;
using Names = std::vector<std::string>;

// The root holds Work, Anna Smith, O'Brien and a name of three spaces; Work holds a second Anna
// Smith. The name that occurs twice shows whether a lookup respects the parent, the apostrophe
// whether names reach the SQL intact, and the spaces how blank names are treated.
class Tree : public PhoneBookTest {
 protected:
  void SetUp() override {
    PhoneBookTest::SetUp();
    work_ = Add("\\Work");
    const TPhoneRec anna = Person("Anna", "Smith");
    anna_ = Add("\\Work\\Anna Smith", &anna);
    root_anna_ = Add("\\Anna Smith", &anna);
    obrien_ = Add("\\O'Brien");
    blank_ = Add("\\   ");
  }
  int work_ = 0, anna_ = 0, root_anna_ = 0, obrien_ = 0, blank_ = 0;
};

// ID 0 stands for the root and -1 for no item. A missing folder ends the walk: \Nobody\Anna Smith
// gives -1 although the root has an Anna Smith.
TEST_F(Tree, ResolvesPathsExactlyNameByName) {
  const std::pair<const char*, int> cases[] = {
      {"\\", 0},
      {"\\Work", work_},
      {"\\work", -1},    // names are case-sensitive
      {"\\Work\\", -1},  // a trailing backslash names an empty item
      {"\\Work\\Anna Smith", anna_},
      {"\\Work\\Nobody", -1},
      {"\\Nobody\\Anna Smith", -1},
      {"\\O'Brien", obrien_},
      {"\\   ", blank_},
  };
  for (auto [path, want] : cases) EXPECT_EQ(book_->ResolvePath(path), want) << path;
  EXPECT_EQ(book_->FindChild(work_, "Anna Smith"), anna_);
  EXPECT_EQ(book_->FindChild(0, "Anna Smith"), root_anna_);
}

TEST_F(Tree, CountsTheItemsRightInAFolder) {
  // The blank name counts: it is an item the folder holds.
  const std::pair<int, size_t> cases[] = {{0, 4}, {work_, 1}, {anna_, 0}, {12345, 0}};
  // The root has 4 because only direct children count: the Anna Smith inside Work is left out. A
  // contact and an unknown ID both give 0, so the count does not tell whether the folder exists.
  for (auto [folder, want] : cases) EXPECT_EQ(book_->CountChildren(folder), want) << folder;
}

TEST_F(Tree, ListsFolderItemsWithoutBlankNames) {
  // The names come back as full paths, ready to be passed to the other calls. Three of the root's
  // four items are listed, so this number can be smaller than CountChildren() gives.
  EXPECT_EQ(book_->ListChildNames("\\"), (Names{"\\Work", "\\Anna Smith", "\\O'Brien"}));
  EXPECT_EQ(book_->ListChildNames("\\Work"), Names{"\\Work\\Anna Smith"});
  EXPECT_TRUE(book_->ListChildNames("\\Work\\").empty());
  EXPECT_TRUE(book_->ListChildNames("\\Nowhere").empty());

  const auto items = book_->ListChildItems("\\");
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 3u);
  EXPECT_EQ((*items)[0].Name, "Work");
  EXPECT_EQ((*items)[0].Type, kAttrDirectory);
  EXPECT_EQ((*items)[1].Type, kAttrNormal);
  EXPECT_EQ((*items)[1].ID, root_anna_);
  // Here a missing folder differs from an empty one: the result has no value, where
  // ListChildNames() returns an empty list.
  EXPECT_FALSE(book_->ListChildItems("\\Nowhere").has_value());
}

TEST_F(Tree, ReadsNamesTypesAndTimes) {
  EXPECT_EQ(book_->GetItemName(anna_), "Anna Smith");
  EXPECT_EQ(book_->GetItemName(-1), "");
  EXPECT_EQ(book_->GetItemName(999), "");
  EXPECT_EQ(book_->GetItemType(work_), kAttrDirectory);
  EXPECT_EQ(book_->GetItemType(-1), kAttrNotFound);
  EXPECT_EQ(book_->GetItemType(999), kAttrNotFound);
  EXPECT_EQ(book_->GetItemTypeByPath("\\Work\\Anna Smith"), kAttrNormal);
  RawSql(file_, "UPDATE Structure SET Type=NULL WHERE ID=" + std::to_string(obrien_) + ";");
  // An item whose type is NULL still exists, so it reads as 0 and not as kAttrNotFound, which is
  // kept for IDs without a row.
  EXPECT_EQ(book_->GetItemType(obrien_), 0u);

  const auto times = book_->GetItemTimes("\\Work");
  ASSERT_TRUE(times.has_value());
  // Times are counted in days, so the modification at .5 lies a quarter of a day, six hours, after
  // the creation at .25. Having two different values shows when the columns are mixed up.
  EXPECT_DOUBLE_EQ(times->DateTime, 41000.25);
  EXPECT_DOUBLE_EQ(times->DateTimeMod, 41000.5);
  EXPECT_FALSE(book_->GetItemTimes("\\Nowhere").has_value());

  // Without a modification time the creation time stands for it.
  RawSql(file_, "UPDATE Structure SET DateTimeMod=NULL WHERE ID=" + std::to_string(work_) + ";");
  EXPECT_DOUBLE_EQ(book_->GetItemTimes("\\Work")->DateTimeMod, 41000.25);
  const auto item = book_->ReadItem("\\Work");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->ID, work_);
  EXPECT_EQ(item->ParentID, 0);
  EXPECT_EQ(item->Name, "Work");
  EXPECT_DOUBLE_EQ(item->DateTimeMod, 41000.25);
  EXPECT_EQ(book_->ReadItem("\\Work\\Anna Smith")->ParentID, work_);
  EXPECT_FALSE(book_->ReadItem("\\Nowhere").has_value());
}

TEST_F(Tree, TellsThePathOfAnItem) {
  EXPECT_EQ(book_->ItemPath(kRootId), "\\");
  EXPECT_EQ(book_->ItemPath(work_), "\\Work");
  EXPECT_EQ(book_->ItemPath(anna_), "\\Work\\Anna Smith");
  EXPECT_EQ(book_->ItemPath(kNoItem), std::nullopt);
  EXPECT_EQ(book_->ItemPath(9999), std::nullopt);
  // A folder whose parent is gone, and a tree damaged into a cycle, lead nowhere.
  RawSql(file_, "UPDATE Structure SET ParentID=9998 WHERE ID=" + std::to_string(obrien_) + ";");
  // Work now lies in Anna and Anna in Work, so climbing from either never reaches the root.
  // ItemPath() has to notice this and give up, or it would climb for ever.
  RawSql(file_, "UPDATE Structure SET ParentID=" + std::to_string(anna_) +
                    " WHERE ID=" + std::to_string(work_) + ";");
  Reopen();
  EXPECT_EQ(book_->ItemPath(obrien_), std::nullopt);
  EXPECT_EQ(book_->ItemPath(work_), std::nullopt);
}

TEST_F(Tree, ChangesNamesTypesAndTimes) {
  EXPECT_EQ(book_->RenameItem("\\Nowhere", "x"), StoreResult::kNotFound);
  EXPECT_EQ(book_->RenameItem("\\Work", "Büro"), StoreResult::kOk);
  EXPECT_EQ(book_->ResolvePath("\\Büro"), work_);
  // The name is set back because the steps below address the folder as \Work. This call goes by
  // ID, the ones above by path.
  EXPECT_EQ(book_->RenameItem(work_, "Work"), StoreResult::kOk);

  EXPECT_EQ(book_->SetItemType("\\Nowhere", 1), StoreResult::kNotFound);
  // With the top bit set the value is above the largest signed 32-bit number. It has to come back
  // from the database as the same unsigned value, neither negative nor cut off.
  const uint32_t hidden_folder = kAttrDirectory | 2u | 0x80000000u;
  EXPECT_EQ(book_->SetItemType("\\Work", hidden_folder), StoreResult::kOk);
  EXPECT_EQ(book_->GetItemType(work_), hidden_folder);

  EXPECT_EQ(book_->SetItemTimes("\\Nowhere", 1, 2), StoreResult::kNotFound);
  EXPECT_EQ(book_->SetItemTimes("\\Work", 40000.125, 40001.75), StoreResult::kOk);
  EXPECT_DOUBLE_EQ(book_->GetItemTimes("\\Work")->DateTime, 40000.125);
  EXPECT_DOUBLE_EQ(book_->GetItemTimes("\\Work")->DateTimeMod, 40001.75);

  EXPECT_EQ(book_->TouchItem(-1), StoreResult::kNotFound);
  const double before = platform::NowUtc();
  EXPECT_EQ(book_->TouchItem(work_), StoreResult::kOk);
  // The tolerance is one second: a day has 86400 of them. The stamp is compared with a time taken
  // just before the call.
  EXPECT_NEAR(book_->GetItemTimes("\\Work")->DateTimeMod, before, 1.0 / 86400);
}

TEST_F(Tree, AddItemCreatesMissingFoldersAndRefusesWithoutChange) {
  const TPhoneRec bob = Person("Bob", "Stone");
  // Neither New nor Sub exists yet, so one call makes two folders and the contact.
  const int bob_id = Add("\\New\\Sub\\Bob Stone", &bob);
  ASSERT_GT(bob_id, 0);
  const int sub = book_->ResolvePath("\\New\\Sub");
  EXPECT_EQ(book_->GetItemType(book_->ResolvePath("\\New")), kAttrDirectory);
  EXPECT_EQ(book_->GetItemType(sub), kAttrDirectory);
  EXPECT_EQ(book_->ResolvePath("\\New\\Sub\\Bob Stone"), bob_id);
  const auto created = book_->ReadItemById(sub);
  // Folders made on the way take the creation time given for the new item, not the present time.
  EXPECT_DOUBLE_EQ(created->DateTime, 41000.25);

  const int structure_rows = Count("Structure");
  const int contact_rows = Count("PhoneBook");
  // Row counts taken before the four refusals show that nothing was written. The second one
  // matters most: its path runs through a contact, and Inner must not be made before that is
  // noticed.
  EXPECT_EQ(Added("\\New\\Sub\\Bob Stone", &bob).Result, StoreResult::kExists);
  EXPECT_EQ(Added("\\Work\\Anna Smith\\Inner\\X").Result, StoreResult::kParentIsFile);
  EXPECT_EQ(Added("\\").Result, StoreResult::kExists);        // the root
  EXPECT_EQ(Added("\\Work\\").Result, StoreResult::kExists);  // no name: it could never be reached
  EXPECT_EQ(Count("Structure"), structure_rows);
  EXPECT_EQ(Count("PhoneBook"), contact_rows);

  // Tabs cannot live in names.
  const int tabbed = Add("\\Tab\there");
  // The tab is replaced by a space and the item is added under the changed name, so a caller
  // cannot assume that the name it passed is the name stored.
  EXPECT_EQ(book_->GetItemName(tabbed), "Tab here");
}

TEST_F(Tree, MoveCreatesTheTargetFoldersAndKeepsTheName) {
  // The target names the folder to move into, not the new path of the item. A trailing backslash
  // is accepted here, although ResolvePath() finds nothing for such a path. The item keeps its ID,
  // so rows that refer to it stay valid.
  EXPECT_EQ(book_->MoveItem(root_anna_, "\\New\\Sub\\"), StoreResult::kOk);
  const int parent = book_->ResolvePath("\\New\\Sub");
  EXPECT_GT(parent, 0);
  EXPECT_EQ(book_->ReadItemById(root_anna_)->ParentID, parent);
  EXPECT_EQ(book_->ResolvePath("\\New\\Sub\\Anna Smith"), root_anna_);
  EXPECT_EQ(book_->ResolvePath("\\Anna Smith"), -1);
  EXPECT_EQ(book_->MoveItem(root_anna_, "\\"), StoreResult::kOk);
  EXPECT_EQ(book_->ResolvePath("\\Anna Smith"), root_anna_);
}

// An item moved into its own subtree would be cut off from the root, and one moved into a contact
// would have no folder around it. All these cases answer kParentIsFile.
TEST_F(Tree, MoveRefusesTargetsThatWouldLoseTheItem) {
  Add("\\Work\\Inner");
  const Rows before = RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;");
  const std::pair<int, const char*> refused[] = {
      {work_, "\\Work"},                   // into itself
      {work_, "\\Work\\Inner"},            // below itself
      {work_, "\\Work\\Inner\\Deeper\\"},  // below itself, not there yet
      {obrien_, "\\Work\\Anna Smith"},     // into a contact
      {obrien_, "\\Anna Smith\\Sub"},      // below a contact
  };
  for (auto [id, target] : refused)
    EXPECT_EQ(book_->MoveItem(id, target), StoreResult::kParentIsFile) << target;
  // Whole rows are compared, not just their number. This also shows that the missing folder Deeper
  // was not created before the move was refused.
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;"), before);
}

TEST_F(Tree, DeleteRemovesTheItemWithEverythingStoredForIt) {
  TPhoneRec bob = Person("Bob", "Stone");
  bob.UnusedFields.emplace("LABEL", ":Somewhere");
  const int bob_id = Add("\\Work\\Team\\Bob Stone", &bob);
  ASSERT_GT(bob_id, 0);
  // Count() is given a subquery in place of a table name. UNION ALL is needed because each branch
  // selects the constant 1: a plain UNION would merge the equal rows and the result could never
  // exceed 1.
  const auto rows_of = [&](int id) {
    const std::string key = std::to_string(id);
    return Count("(SELECT 1 FROM PhoneBook WHERE StructureID=" + key +
                 " UNION ALL SELECT 1 FROM UserFieldsValues WHERE ContactID=" + key +
                 " UNION ALL SELECT 1 FROM UnusedFields WHERE ContactID=" + key + ")");
  };
  EXPECT_EQ(rows_of(bob_id), 6);  // its row, four value rows, one unused property

  // A missing path and the root are both refused with false; the root cannot be deleted as a way
  // to empty the book.
  EXPECT_FALSE(book_->DeleteItem("\\Nowhere", true));
  EXPECT_FALSE(book_->DeleteItem("\\", true));
  EXPECT_TRUE(book_->DeleteItem("\\Work", true));  // a folder goes with its subtree
  for (const char* gone : {"\\Work", "\\Work\\Anna Smith", "\\Work\\Team\\Bob Stone"})
    EXPECT_EQ(book_->ResolvePath(gone), -1) << gone;
  EXPECT_EQ(rows_of(bob_id), 0);
  EXPECT_EQ(rows_of(anna_), 0);
  EXPECT_EQ(rows_of(root_anna_), 5);  // other contacts keep theirs
  // The tree had seven rows: five from SetUp(), then Team and Bob Stone. Work, its Anna Smith,
  // Team and Bob Stone are gone, which leaves the root's Anna Smith, O'Brien and the blank name.
  EXPECT_EQ(Count("Structure"), 3);

  EXPECT_TRUE(book_->DeleteItem("\\Anna Smith", true));
  EXPECT_EQ(rows_of(root_anna_), 0);
}

// Each trigger makes one change fail in a table other than Structure. Bob's LABEL property needs a
// row in UnusedFields, and deleting Work has to delete Anna's row in PhoneBook.
TEST_F(Tree, FailingStatementInsideAChangeLeavesTheTreeAsItWas) {
  RawSql(file_,
         "CREATE TRIGGER NoUnused BEFORE INSERT ON UnusedFields BEGIN SELECT RAISE(ABORT,'no'); "
         "END;"
         "CREATE TRIGGER KeepPhoneBook BEFORE DELETE ON PhoneBook BEGIN SELECT "
         "RAISE(ABORT,'no'); END;");
  Reopen();
  const Rows structure = RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;");
  const Rows values = RawQuery(file_, "SELECT * FROM UserFieldsValues ORDER BY ID;");

  TPhoneRec bob = Person("Bob", "Stone");
  bob.UnusedFields.emplace("LABEL", ":x");
  EXPECT_THROW(Add("\\New\\Folder\\Bob Stone", &bob), CppSQLite3Exception);
  EXPECT_THROW(book_->DeleteItem("\\Work", true), CppSQLite3Exception);
  // The exception must not leave a transaction open, since later writes would then join it and
  // stay uncommitted.
  EXPECT_FALSE(book_->Database().InTransaction());
  // Equal rows show that the folders New and Folder were taken back with Bob, and that the failed
  // deletion removed neither items nor values.
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;"), structure);
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM UserFieldsValues ORDER BY ID;"), values);
  EXPECT_EQ(Count("PhoneBook"), 2);
}

}  // namespace
}  // namespace linnet
