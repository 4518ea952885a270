/*
 * Checks the store's record of what was synchronised: a binding ties a folder to a collection URL
 * and carries the token and time of the last run, and card rows under it tie contacts to hrefs and
 * ETags. The tests write through one TSyncState and then look the rows up by binding, href or
 * contact. Where lasting storage matters they call Reopen() in between and build a new TSyncState
 * on the reopened database, so the values they compare came from the file.
 */
#include "store/sync_state.h"

#include <gtest/gtest.h>

#include "phone_book_fixture.h"

namespace linnet {
namespace {

using testing::PhoneBookTest;

class SyncState : public PhoneBookTest {};

TEST_F(SyncState, MakesItsTablesOnlyWhenASyncNeedsThem) {
  TSyncState state(book_->Database());
  EXPECT_FALSE(state.HasTables());
  // These lookups run before the first Binding() call, which makes the tables. They must answer
  // with nothing rather than fail on a missing table.
  EXPECT_EQ(state.FindBinding(1, "https://dav.example.com/a/"), std::nullopt);
  EXPECT_TRUE(state.Cards(1).empty());
  EXPECT_FALSE(book_->TableExists("SyncBindings"));  // reading made nothing
  const int folder = Add("\\Family");
  const TSyncBinding made = state.Binding(folder, "https://dav.example.com/a/");
  EXPECT_TRUE(state.HasTables());
  EXPECT_GT(made.ID, 0);
  EXPECT_FALSE(made.FirstSyncDone);
  // The folder and the URL together are the key. The same pair gives the stored row again, and
  // another URL for the same folder gets a row of its own.
  EXPECT_EQ(state.Binding(folder, "https://dav.example.com/a/").ID, made.ID);  // made once
  EXPECT_NE(state.Binding(folder, "https://dav.example.com/b/").ID, made.ID);
  Reopen();  // the file's open sequence keeps tables it does not know of
  TSyncState again(book_->Database());
  EXPECT_EQ(again.FindBinding(folder, "https://dav.example.com/a/")->ID, made.ID);
}

TEST_F(SyncState, KeepsTokensAndCardsAcrossRuns) {
  const int folder = Add("\\Family");
  const int anna = Add("\\Family\\Anna");
  {
    TSyncState state(book_->Database());
    TSyncBinding binding = state.Binding(folder, "https://dav.example.com/a/");
    binding.SyncToken = "http://radicale.org/ns/sync/1";
    binding.CTag = "c1";
    binding.FirstSyncDone = true;
    binding.LastSync = 46000.5;
    state.SaveBinding(binding);
    // The values follow the field order: ID, contact, href, ETag with its quotes, local time,
    // local hash, deleted mark. The ID is 0 because the caller knows no row yet; the second save
    // also passes 0, so the row to replace is found by its href.
    state.SaveCard(binding.ID, {0, anna, "/a/anna.vcf", "\"e1\"", 45999.25, "h1", false});
    // The same href again replaces its row.
    state.SaveCard(binding.ID, {0, anna, "/a/anna.vcf", "\"e2\"", 46000.25, "h2", false});
  }
  Reopen();
  TSyncState state(book_->Database());
  const auto binding = state.FindBinding(folder, "https://dav.example.com/a/");
  ASSERT_TRUE(binding);
  EXPECT_EQ(binding->SyncToken, "http://radicale.org/ns/sync/1");
  EXPECT_EQ(binding->CTag, "c1");
  EXPECT_TRUE(binding->FirstSyncDone);
  // Plain equality is enough for these times: .5 and .25 are exact in binary, so storing them as
  // REAL loses nothing.
  EXPECT_EQ(binding->LastSync, 46000.5);
  const auto cards = state.Cards(binding->ID);
  ASSERT_EQ(cards.size(), 1u);
  EXPECT_EQ(cards[0].StructureID, anna);
  EXPECT_EQ(cards[0].ETag, "\"e2\"");
  EXPECT_EQ(cards[0].LocalMod, 46000.25);
  EXPECT_EQ(cards[0].LocalHash, "h2");
  EXPECT_EQ(state.CardOfContact(binding->ID, anna)->Href, "/a/anna.vcf");
  EXPECT_EQ(state.CardByHref(binding->ID, "/a/anna.vcf")->ID, cards[0].ID);
  EXPECT_EQ(state.CardByHref(binding->ID, "/a/other.vcf"), std::nullopt);
}

TEST_F(SyncState, KeepsATombstoneUntilTheServerConfirms) {
  const int folder = Add("\\Family");
  const int anna = Add("\\Family\\Anna");
  TSyncState state(book_->Database());
  const int binding = state.Binding(folder, "https://dav.example.com/a/").ID;
  state.SaveCard(binding, {0, anna, "/a/anna.vcf", "\"e1\"", 1, "h", false});
  ASSERT_TRUE(book_->DeleteItem("\\Family\\Anna"));
  // The contact is gone; its row stays, marked, until the card's removal is confirmed.
  const int row = state.Cards(binding).at(0).ID;
  // The row number is a key in the file, so it still names the same card for RemoveCard() after
  // the reopen.
  state.MarkDeletedHere(row);
  Reopen();
  TSyncState after(book_->Database());
  ASSERT_EQ(after.Cards(binding).size(), 1u);
  EXPECT_TRUE(after.Cards(binding)[0].DeletedHere);
  after.RemoveCard(row);
  EXPECT_TRUE(after.Cards(binding).empty());
}

TEST_F(SyncState, ForgetsABindingWithItsCardsAndNothingElse) {
  const int family = Add("\\Family");
  const int work = Add("\\Work");
  const int anna = Add("\\Family\\Anna");
  const int bob = Add("\\Work\\Bob");
  TSyncState state(book_->Database());
  const int first = state.Binding(family, "https://dav.example.com/a/").ID;
  const int second = state.Binding(work, "https://dav.example.com/b/").ID;
  state.SaveCard(first, {0, anna, "/a/anna.vcf", "1", 1, "h", false});
  state.SaveCard(second, {0, bob, "/b/bob.vcf", "1", 1, "h", false});
  state.ForgetBinding(first);
  EXPECT_EQ(state.FindBinding(family, "https://dav.example.com/a/"), std::nullopt);
  // Cards are asked for by the old binding ID, which finds rows left behind even though the
  // binding itself can no longer be looked up.
  EXPECT_TRUE(state.Cards(first).empty());
  EXPECT_EQ(state.Cards(second).size(), 1u);
  EXPECT_EQ(book_->ResolvePath("\\Family\\Anna"), anna);  // the contacts stay
}

}  // namespace
}  // namespace linnet

namespace linnet {
namespace {

// The indexes are checked by their effect: saving one href twice must give the same row ID and
// leave one card, as it does with tables made in the normal way.
TEST_F(SyncState, GivesTablesLeftWithoutTheirIndexesTheIndexes) {
  // A sync stopped between the tables and their indexes by an earlier version's failure.
  testing::RawSql(file_,
                  "CREATE TABLE SyncBindings(ID INTEGER PRIMARY KEY AUTOINCREMENT,FolderID INTEGER "
                  "NOT NULL,CollectionURL TEXT NOT NULL,SyncToken TEXT,CTag TEXT,FirstSyncDone "
                  "INTEGER NOT NULL DEFAULT 0,LastSync REAL);CREATE TABLE SyncContacts(ID INTEGER "
                  "PRIMARY KEY AUTOINCREMENT,BindingID INTEGER NOT NULL,StructureID INTEGER NOT "
                  "NULL,Href TEXT NOT NULL,ETag TEXT,LocalMod REAL,LocalHash TEXT,DeletedHere "
                  "INTEGER NOT NULL DEFAULT 0);");
  Reopen();
  TSyncState state(book_->Database());
  // EnsureTables() has to succeed on tables that are already there and supply what they lack, not
  // stop because it finds them.
  ASSERT_TRUE(state.EnsureTables());
  const int binding = state.Binding(Add("\\Family"), "https://dav.example.com/a/").ID;
  const int first = state.SaveCard(binding, {0, 5, "/a/x.vcf", "1", 1, "h", false});
  EXPECT_EQ(state.SaveCard(binding, {0, 5, "/a/x.vcf", "2", 1, "h", false}), first);
  EXPECT_EQ(state.Cards(binding).size(), 1u);
}

}  // namespace
}  // namespace linnet
