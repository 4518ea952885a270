/*
 * Checks the UID that a contact is known by beyond its path: how a new one is made, when a given
 * one is kept or refused, and how lookups find it. The first tests work on bytes and strings
 * alone. The rest store contacts through the fixture and call Reopen where a UID must have reached
 * the file and not just the open book. Upgrades are staged by closing the book, changing the file
 * with plain SQL and opening it again.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "phone_book_fixture.h"
#include "store/contact_uid.h"

namespace linnet {
namespace {

using testing::Person;
using testing::PhoneBookTest;
using testing::RawQuery;
using testing::RawSql;
using testing::Rows;

// The third group has to begin with the version digit 4, and the fourth with 8, 9, a or b, which
// are the digits whose top two bits are 10.
const std::regex kUuidUrn(
    "urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");

// Two bytes change and the rest pass through. Byte 6 keeps its low four bits under the version, so
// 0x1e becomes 4e; byte 8 keeps its low six bits under the variant, so 0x5a becomes 9a. All zeros
// and all ones show that bits are both set and cleared.
TEST(ContactUid, SetsVersionFourAndTheVariantInTheBytes) {
  const std::pair<std::array<uint8_t, 16>, const char*> cases[] = {
      {{}, "urn:uuid:00000000-0000-4000-8000-000000000000"},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF},
       "urn:uuid:ffffffff-ffff-4fff-bfff-ffffffffffff"},
      {{0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc, 0x1e, 0xf0, 0x5a, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66,
        0x77},
       "urn:uuid:12345678-9abc-4ef0-9a11-223344556677"},
  };
  for (const auto& [bytes, want] : cases) EXPECT_EQ(UuidUrn(bytes), want);
}

TEST(ContactUid, NewOnesAreVersionFourAndDoNotRepeat) {
  std::set<std::string> seen;
  // A thousand draws cannot prove uniqueness, but they do catch a generator that starts over at
  // each call.
  for (int i = 0; i < 1000; ++i) {
    const std::string uid = NewContactUid();
    EXPECT_TRUE(std::regex_match(uid, kUuidUrn)) << uid;
    EXPECT_TRUE(seen.insert(uid).second) << uid;
  }
}

class ContactIdentity : public PhoneBookTest {
 protected:
  // Reads with extras, since some tests look at UnusedFields. A missing contact fails the test but
  // still returns the cleared record, so the caller goes on.
  TPhoneRec Read(int id) {
    TPhoneRec contact;
    EXPECT_TRUE(book_->ReadContact(id, contact, true));
    return contact;
  }
};

TEST_F(ContactIdentity, ANewContactKeepsTheCardsUidAsWritten) {
  TPhoneRec anna = Person("Anna", "Smith");
  // Blanks, separators and capitals must come back unchanged: the UID is neither trimmed nor
  // folded, and the lookup below compares it in the same exact way.
  anna.UID = "  Some;UID,as:written  ";
  const int id = Add("\\Anna", &anna);
  Reopen();
  EXPECT_EQ(Read(id).UID, "  Some;UID,as:written  ");
  EXPECT_FALSE(Read(id).UIDMade);
  EXPECT_EQ(book_->FindContactByUid("  Some;UID,as:written  "), id);
  EXPECT_EQ(book_->FindContactByUid("some;uid,as:written"), kNoItem);  // exact
}

TEST_F(ContactIdentity, AContactWithoutUidGetsANewStableOne) {
  const TPhoneRec bob = Person("Bob", "Jones");
  const int id = Add("\\Bob", &bob);
  const TPhoneRec read = Read(id);
  EXPECT_TRUE(std::regex_match(read.UID, kUuidUrn)) << read.UID;
  // UIDMade tells a UID the store made up from one that came with the contact.
  EXPECT_TRUE(read.UIDMade);
  Reopen();
  EXPECT_EQ(Read(id).UID, read.UID);
  EXPECT_EQ(book_->FindContactByUid(read.UID), id);
}

TEST_F(ContactIdentity, AUidAnotherContactHoldsIsNotTakenTwice) {
  TPhoneRec anna = Person("Anna", "Smith");
  anna.UID = "one";
  const int first = Add("\\Anna", &anna);
  // A taken UID does not stop the contact from being added; it gets a UID of its own instead, and
  // the first holder keeps the one it has.
  const int second = Add("\\Anna (2)", &anna);
  EXPECT_EQ(Read(first).UID, "one");
  EXPECT_NE(Read(second).UID, "one");
  EXPECT_EQ(book_->FindContactByUid("one"), first);

  // An update that brings the other's UID keeps the contact's own.
  const std::string own = Read(second).UID;
  TPhoneRec changed = Read(second);
  changed.UID = "one";
  // The conflict is settled without an error: the update succeeds and its other changes count,
  // just the UID is passed over.
  ASSERT_EQ(book_->UpdateContact("\\Anna (2)", changed, "Anna (2)"), StoreResult::kOk);
  EXPECT_EQ(Read(second).UID, own);
  // One that brings a free UID takes it.
  changed.UID = "two";
  ASSERT_EQ(book_->UpdateContact("\\Anna (2)", changed, "Anna (2)"), StoreResult::kOk);
  EXPECT_EQ(Read(second).UID, "two");
}

TEST_F(ContactIdentity, MoveAndRenameKeepTheUidDeleteForgetsIt) {
  Add("\\Work");
  TPhoneRec anna = Person("Anna", "Smith");
  anna.UID = "anna";
  const int id = Add("\\Anna", &anna);
  ASSERT_EQ(book_->MoveItem(id, "\\Work"), StoreResult::kOk);
  ASSERT_EQ(book_->RenameItem(id, "Anna S"), StoreResult::kOk);
  EXPECT_EQ(book_->FindContactByUid("anna"), id);
  // Deleting the folder takes the contact inside with it, and its identity row has to go too, or
  // the UID would stay taken by nobody.
  EXPECT_TRUE(book_->DeleteItem("\\Work"));
  EXPECT_EQ(book_->FindContactByUid("anna"), kNoItem);
  EXPECT_EQ(Count("ContactIdentity"), 0);
}

TEST_F(ContactIdentity, AUidLookupUsesTheIndex) {
  const Rows plan =
      RawQuery(file_, "EXPLAIN QUERY PLAN SELECT StructureID FROM ContactIdentity WHERE UID='x';");
  ASSERT_FALSE(plan.empty());
  // The last column of a plan row is SQLite's description of the step, which names the index when
  // one is used. A scan of the whole table would give the same answers, so just the plan can show
  // the difference.
  EXPECT_NE(plan[0].back().find("ContactIdentityUID"), std::string::npos) << plan[0].back();
}

TEST_F(ContactIdentity, NamesakesAreTheNameAndItsNumberedForms) {
  const int folder = Add("\\F");
  const TPhoneRec anna = Person("Anna", "Smith");
  const int a = Add("\\F\\Anna Smith", &anna);
  const int a3 = Add("\\F\\Anna Smith (3)", &anna);
  const int a2 = Add("\\F\\Anna Smith (2)", &anna);
  // Near misses: a suffix that is no number, a number with a leading zero, empty brackets, a
  // longer name, a missing blank, and a proper numbered form in another folder.
  for (const char* other : {"\\F\\Anna Smith (x)", "\\F\\Anna Smith (02)", "\\F\\Anna Smith ()",
                            "\\F\\Anna Smithers", "\\F\\Anna Smith(2)", "\\Anna Smith (4)"})
    Add(other, &anna);
  // The result is in the order of adding, not of the numbers, so (3) comes before (2).
  EXPECT_EQ(book_->FindNamesakes(folder, "Anna Smith"), (std::vector<int>{a, a3, a2}));
  EXPECT_TRUE(book_->FindNamesakes(folder, "Bob").empty());
}

TEST_F(ContactIdentity, AnUpgradeGivesOlderContactsTheirKeptUidOrANewOne) {
  // What an earlier version left: no identity table, and a card's UID among the unused
  // properties.
  const TPhoneRec anna = Person("Anna", "Smith");
  const int kept = Add("\\Anna", &anna);
  const int plain = Add("\\Bob", &anna);
  const int gone = Add("\\Gone", &anna);
  book_.reset();
  // An earlier version deleted a contact, leaving its identity row; it goes at the upgrade.
  RawSql(file_, "DELETE FROM PhoneBook WHERE StructureID=" + std::to_string(gone) +
                    ";DELETE FROM Structure WHERE ID=" + std::to_string(gone) +
                    ";INSERT INTO Service VALUES(NULL,'0.9.6.0 b',0);");
  Reopen();
  EXPECT_EQ(Count("ContactIdentity"), 2);
  book_.reset();
  // Stages the second upgrade: without the table, each UID has to be found among the unused
  // properties or made anew. The stored value begins with the colon that stood before it in the
  // card, and that colon is not part of the UID.
  RawSql(file_,
         "DROP TABLE ContactIdentity;"
         "INSERT INTO UnusedFields(ContactID,Name,Value) VALUES(" +
             std::to_string(kept) + ",'UID',':urn:uuid:kept'),(" + std::to_string(kept) +
             ",'X-OTHER',':x');"
             "INSERT INTO Service VALUES(NULL,'0.9.6.0 b',0);");
  Reopen();
  EXPECT_EQ(Read(kept).UID, "urn:uuid:kept");
  EXPECT_FALSE(Read(kept).UIDMade);
  EXPECT_EQ(Read(kept).UnusedFields.count("UID"), 0u);  // not written twice
  EXPECT_EQ(Read(kept).UnusedFields.count("X-OTHER"), 1u);
  EXPECT_TRUE(std::regex_match(Read(plain).UID, kUuidUrn));
  const std::string made = Read(plain).UID;
  Reopen();
  EXPECT_EQ(Read(plain).UID, made);
  EXPECT_EQ(book_->FindContactByUid("urn:uuid:kept"), kept);
}

TEST_F(ContactIdentity, AContactAddedByAnEarlierVersionGetsItsUidOnceAndKeepsIt) {
  book_.reset();
  // Both statements have to run on one connection, since last_insert_rowid() ties the contact to
  // the item inserted just before it. No identity row is written.
  RawSql(file_,
         "INSERT INTO Structure(ParentID,Name,Type,DateTime,DateTimeMod) VALUES(0,'Old',128,1,1);"
         "INSERT INTO PhoneBook(StructureID,FirstName) VALUES(last_insert_rowid(),'Old');");
  Reopen();  // the label is current: the row is made when it is first asked for
  const int id = book_->ResolvePath("\\Old");
  const std::string uid = book_->ContactUid(id);
  EXPECT_TRUE(std::regex_match(uid, kUuidUrn)) << uid;
  // Asking a second time must return the stored UID, not make another.
  EXPECT_EQ(book_->ContactUid(id), uid);
  Reopen();
  EXPECT_EQ(Read(id).UID, uid);
}

TEST_F(ContactIdentity, UnusedFieldsAreReplacedWhole) {
  TPhoneRec anna = Person("Anna", "Smith");
  anna.UnusedFields = {{"NOTE", ":one"}, {"X-A", ":a"}};
  const int id = Add("\\Anna", &anna);
  book_->WriteUnusedFields(id, {{"NOTE", ":two"}, {"NOTE", ":three"}});
  // The old entries are gone, X-A included. Comparing multimaps also compares the order of entries
  // with equal names, so ":two" has to be read back before ":three".
  EXPECT_EQ(Read(id).UnusedFields,
            (std::multimap<std::string, std::string>{{"NOTE", ":two"}, {"NOTE", ":three"}}));
}

}  // namespace
}  // namespace linnet
