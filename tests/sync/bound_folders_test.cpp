/*
 * Checks how a folder of the phone book stays tied to a remote address book while folders are
 * renamed, moved, deleted or bound again. The fixture binds "\Family", and the tests then compare
 * three places that have to agree: the list in config_, the sync rows in the database and the
 * folders themselves. BindFolder and UnbindFolder change a binding directly, while
 * FollowBoundFolders brings the list up to date after the phone book has changed.
 */
#include "sync/bound_folders.h"

#include <gtest/gtest.h>

#include "store/sync_state.h"
#include "tests/store/phone_book_fixture.h"

namespace linnet::sync {
namespace {

class BoundFoldersTest : public testing::PhoneBookTest {
 protected:
  void SetUp() override {
    PhoneBookTest::SetUp();
    family_ = Add("\\Family");
    Add("\\Family\\Anna Smith", &anna_);
    Add("\\Work");
    ASSERT_TRUE(BindFolder(*book_, config_, "\\Family", "Home", kFamily, "Family"));
  }
  // What a sync leaves in the phone book: the binding's row and one of a card.
  void RememberASync() {
    // Needs the binding made in SetUp. The card row hangs on the ID of the binding's row, and its
    // contact ID is taken as the one after the folder's, since Anna is added right after
    // "\Family".
    TSyncState state(book_->Database());
    ASSERT_TRUE(state.EnsureTables());
    const TSyncBinding binding = state.Binding(family_, kFamily);
    state.SaveCard(binding.ID, {0, family_ + 1, "/anna/family/a.vcf", "\"1\"", 0, "", false});
  }
  // After RememberASync this is 2, one row for the binding and one for the card; 0 means that
  // nothing was left behind.
  int StateRows() { return Count("SyncBindings") + Count("SyncContacts"); }

  static constexpr const char* kFamily = "https://dav.example.com/anna/family/";
  TPhoneRec anna_ = testing::Person("Anna", "Smith");
  int family_ = 0;
  TSyncConfig config_;
};

TEST_F(BoundFoldersTest, ABindingNamesItsFolderByIdAndPath) {
  ASSERT_EQ(config_.Bindings.size(), 1u);
  EXPECT_EQ(config_.Bindings[0].FolderID, family_);
  EXPECT_EQ(config_.Bindings[0].Folder, "\\Family");
  EXPECT_FALSE(BindFolder(*book_, config_, "\\Family\\Anna Smith", "Home", kFamily, "Family"))
      << "a contact is no folder";
  EXPECT_FALSE(BindFolder(*book_, config_, "\\Nowhere", "Home", kFamily, "Family"));
  EXPECT_EQ(config_.Bindings.size(), 1u);
}

TEST_F(BoundFoldersTest, ARenamedOrMovedFolderStaysBound) {
  // The cases run in order on one phone book, each starting where the last one ended: the move
  // finds the folder already named "Relatives" and so ends at "\Work\Relatives".
  const struct {
    const char* what;
    std::function<void(TPhoneBook&)> change;
    const char* path;
  } cases[] = {
      {"nothing", [](TPhoneBook&) {}, "\\Family"},
      {"renamed", [this](TPhoneBook& b) { b.RenameItem(family_, "Relatives"); }, "\\Relatives"},
      {"moved", [this](TPhoneBook& b) { b.MoveItem(family_, "\\Work"); }, "\\Work\\Relatives"},
  };
  for (const auto& c : cases) {
    c.change(*book_);
    const TFollowedFolders followed = FollowBoundFolders(*book_, config_);
    // Only the first case leaves the list as it was, so it alone must not report a change.
    EXPECT_EQ(followed.Changed, std::string(c.what) != "nothing") << c.what;
    EXPECT_TRUE(followed.Unbound.empty()) << c.what;
    ASSERT_EQ(config_.Bindings.size(), 1u) << c.what;
    EXPECT_EQ(config_.Bindings[0].Folder, c.path) << c.what;
    EXPECT_EQ(config_.Bindings[0].FolderID, family_) << c.what;
  }
}

TEST_F(BoundFoldersTest, ADeletedFolderTakesItsBindingAndSyncStateWithIt) {
  RememberASync();
  ASSERT_EQ(StateRows(), 2);
  ASSERT_TRUE(book_->DeleteItem("\\Family", true));
  // The new folder has the old path but another ID. Following the path alone would tie it to the
  // address book of the deleted one.
  Add("\\Family");  // another folder of the same name is not the bound one
  const TFollowedFolders followed = FollowBoundFolders(*book_, config_);
  EXPECT_TRUE(followed.Changed);
  EXPECT_EQ(followed.Unbound, (std::vector<std::string>{"\\Family"}));
  EXPECT_TRUE(config_.Bindings.empty());
  EXPECT_EQ(StateRows(), 0);
}

TEST_F(BoundFoldersTest, ABindingOfAnOlderFileGetsTheIdOfTheFolderAtItsPath) {
  // A FolderID of 0 stands for a folder not looked up yet. "\Work" exists and gets its ID, while
  // "\Gone" keeps 0 and stays in the list, unlike a binding whose known ID has vanished.
  config_.Bindings = {{"\\Work", 0, "Home", kFamily, "Work"}, {"\\Gone", 0, "Home", kFamily, ""}};
  const TFollowedFolders followed = FollowBoundFolders(*book_, config_);
  EXPECT_TRUE(followed.Changed);
  ASSERT_EQ(config_.Bindings.size(), 2u) << "a path without a folder yet is kept as written";
  EXPECT_EQ(config_.Bindings[0].FolderID, book_->ResolvePath("\\Work"));
  EXPECT_EQ(config_.Bindings[1].FolderID, 0);
}

TEST_F(BoundFoldersTest, UnbindingLeavesTheFolderAndItsContacts) {
  RememberASync();
  EXPECT_TRUE(UnbindFolder(*book_, config_, "\\Family"));
  // The second call finds no binding to remove and says so, without harm to the folder.
  EXPECT_FALSE(UnbindFolder(*book_, config_, "\\Family"));
  EXPECT_TRUE(config_.Bindings.empty());
  EXPECT_EQ(StateRows(), 0);
  EXPECT_EQ(book_->ListChildNames("\\Family"), (std::vector<std::string>{"\\Family\\Anna Smith"}));
}

TEST_F(BoundFoldersTest, BindingAgainToAnotherBookForgetsTheFirstOnesState) {
  RememberASync();
  ASSERT_TRUE(BindFolder(*book_, config_, "\\Family", "Home", kFamily, "Family"));
  EXPECT_EQ(StateRows(), 2) << "the same address book keeps what the sync knows";
  // Another address replaces the binding instead of adding a second one for the folder, and both
  // rows of the first address go.
  ASSERT_TRUE(BindFolder(*book_, config_, "\\Family", "Home", "https://dav.example.com/b/", "B"));
  ASSERT_EQ(config_.Bindings.size(), 1u);
  EXPECT_EQ(config_.Bindings[0].DisplayName, "B");
  EXPECT_EQ(StateRows(), 0);
}

TEST_F(BoundFoldersTest, ANewFolderIsNamedAfterTheAddressBook) {
  // A name already taken in the parent gets a number from 2 on, characters such as "/", ":" and
  // "*" become underscores, and an empty name falls back to a fixed one.
  const struct {
    const char* display_name;
    const char* folder;
  } cases[] = {
      {"Friends", "Friends"},
      {"Family", "Family (2)"},
      {"work/private: a*b", "work_private_ a_b"},
      {"", "Address book"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NewFolderName(*book_, "\\", c.display_name), c.folder) << c.display_name;
  // With "Family" and "Family (2)" both taken the number moves on to 3. Under "\Work" the plain
  // name is free, as only children of the given parent count.
  Add("\\Family (2)");
  EXPECT_EQ(NewFolderName(*book_, "\\", "Family"), "Family (3)");
  EXPECT_EQ(NewFolderName(*book_, "\\Work", "Family"), "Family");
}

}  // namespace
}  // namespace linnet::sync
