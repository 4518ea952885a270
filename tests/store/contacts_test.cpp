/*
 * Checks how TPhoneBook stores, reads, updates and lists contacts. Most tests add a record through
 * the fixture's Add, act on book_, and then look at the result twice, through ReadContact and
 * through plain SQL on the file. Tests of refused or failing calls copy the rows of Structure and
 * PhoneBook beforehand and compare them afterwards, so a half-done change shows. Triggers planted
 * with RawSql make a chosen statement fail in the middle of a call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "phone_book_fixture.h"
#include "platform/clock.h"
#include "settings/settings.h"
#include "store/contact_name.h"
#include "store/schema.h"
#include "store/transaction.h"
#include "store/user_field.h"

namespace linnet {
namespace {

using testing::Person;
using testing::PhoneBookTest;
using testing::RawQuery;
using testing::RawSql;
using testing::Rows;

// Fills the record with values that are easy to damage on the way: a letter outside ASCII,
// apostrophes that would end an SQL string, a line break, and packed fields with empty pieces at
// the front, in the middle and at the end.
TPhoneRec FullContact() {
  TPhoneRec c = Person("Seán", "O'Brien");
  c.MiddleName = "P.";
  c.Prefix = "Dr.";
  c.Suffix = "Jr.";
  c.Nickname = "Shay";
  c.HasBirthDay = true;
  c.BirthDay = 29000.5;
  c.Post = "Engineer";
  c.Company = "Acme";
  c.Department = "Sales";
  c.Office = "Room 4";
  c.Phone = "A, C|B||B";
  c.PhoneMobile = "|m||";
  c.PhoneFax = "f|||";
  c.Email = "a@x.org|||a@x.org";
  c.WebPage = "||w.org|";
  c.Country = "IE||";
  c.Region = "|R|";
  c.City = "Dublin||";
  c.Address = "1 Main St||";
  c.PostalCode = "D01||";
  c.Note = "line 1\r\nline 2 'quoted'";
  c.Photo = "B|JPEG|AAAA";
  // Two entries under one name: both must survive, so the container may not be replaced by one
  // with unique keys.
  c.UnusedFields.emplace("LABEL", ";WORK:Somewhere");
  c.UnusedFields.emplace("LABEL", ";HOME:Else");
  c.UnusedFields.emplace("GEO", ":1;2");
  return c;
}

// Compares the content of two records and goes on after a difference, so one run lists every field
// that is wrong. IDs, UID, times, StrByFullName and UnusedFields are left out, because the store
// may set or skip them; tests that care check them on their own.
void ExpectSameFields(const TPhoneRec& got, const TPhoneRec& want) {
  EXPECT_EQ(got.FirstName, want.FirstName);
  EXPECT_EQ(got.MiddleName, want.MiddleName);
  EXPECT_EQ(got.LastName, want.LastName);
  EXPECT_EQ(got.Prefix, want.Prefix);
  EXPECT_EQ(got.Suffix, want.Suffix);
  EXPECT_EQ(got.Nickname, want.Nickname);
  EXPECT_EQ(got.HasBirthDay, want.HasBirthDay);
  EXPECT_DOUBLE_EQ(got.BirthDay, want.BirthDay);
  EXPECT_EQ(got.Post, want.Post);
  EXPECT_EQ(got.Company, want.Company);
  EXPECT_EQ(got.Department, want.Department);
  EXPECT_EQ(got.Office, want.Office);
  EXPECT_EQ(got.Phone, want.Phone);
  EXPECT_EQ(got.PhoneMobile, want.PhoneMobile);
  EXPECT_EQ(got.PhoneFax, want.PhoneFax);
  EXPECT_EQ(got.Email, want.Email);
  EXPECT_EQ(got.WebPage, want.WebPage);
  EXPECT_EQ(got.Country, want.Country);
  EXPECT_EQ(got.Region, want.Region);
  EXPECT_EQ(got.City, want.City);
  EXPECT_EQ(got.Address, want.Address);
  EXPECT_EQ(got.PostalCode, want.PostalCode);
  EXPECT_EQ(got.Note, want.Note);
  EXPECT_EQ(got.Photo, want.Photo);
}

class Contacts : public PhoneBookTest {};

TEST_F(Contacts, ContactComesBackAsItWasStored) {
  const TPhoneRec stored = FullContact();
  const int id = Add("\\Friends\\Shay", &stored);
  ASSERT_GT(id, 0);
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ExpectSameFields(read, stored);
  EXPECT_EQ(read.StructureID, id);
  EXPECT_GT(read.ID, 0);
  // Adding keeps the time that came with the item, unlike an update, which stamps the current
  // time.
  EXPECT_DOUBLE_EQ(read.DateTimeMod, 41000.5);
  EXPECT_EQ(read.UnusedFields, stored.UnusedFields);
  EXPECT_EQ(RawQuery(file_, "SELECT Department, LastName FROM PhoneBook;"),
            (Rows{{"Sales|Room 4", "O'Brien"}}));

  TPhoneRec by_path;
  ASSERT_TRUE(book_->ReadContact("\\Friends\\Shay", by_path));
  EXPECT_EQ(by_path.UnusedFields.size(), 3u);

  // Without extras the custom values and unused properties are not touched.
  TPhoneRec plain;
  // The record goes in with an entry of its own, which a read without extras must neither remove
  // nor add to.
  plain.UnusedFields.emplace("KEEP", "me");
  ASSERT_TRUE(book_->ReadContact(id, plain, false));
  EXPECT_EQ(plain.UnusedFields.size(), 1u);
}

// AddContactToFolder takes the folder's ID instead of a path and relies on the caller's open
// transaction. The four contacts added below differ in how their name relates to the full name,
// which decides StrByFullName.
TEST_F(Contacts, ContactAddedToAKnownFolderInsideABatchIsStoredWhole) {
  const int folder = Add("\\Friends");
  TItemProperties item;
  item.Type = kAttrNormal;
  item.DateTime = 41000.25;
  item.DateTimeMod = 41000.5;
  const TPhoneRec stored = FullContact();
  // Outside a transaction the caller has broken the rule: nothing is written.
  EXPECT_THROW(book_->AddContactToFolder(folder, "Shay", item, stored), CppSQLite3Exception);
  EXPECT_EQ(book_->ResolvePath("\\Friends\\Shay"), -1);

  Transaction batch(book_->Database());
  const int id = book_->AddContactToFolder(folder, "Shay", item, stored);
  // No full name is passed here or for "Shay" above, so the method has to work it out from the
  // record. This name equals it and sets the flag, "Shay" does not.
  const int by_name =
      book_->AddContactToFolder(folder, ContactFullName(nullptr, stored), item, stored);
  // The full name the caller made: the name that follows it, and one that does not.
  const int given = book_->AddContactToFolder(folder, "Shay Given", item, stored, "Shay Given");
  const int other = book_->AddContactToFolder(folder, "Shay Other", item, stored, "Shay Given");
  batch.Commit();
  EXPECT_EQ(book_->ResolvePath("\\Friends\\Shay"), id);
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ExpectSameFields(read, stored);
  EXPECT_EQ(read.UnusedFields, stored.UnusedFields);
  EXPECT_DOUBLE_EQ(read.DateTimeMod, 41000.5);
  EXPECT_FALSE(read.StrByFullName);
  ASSERT_TRUE(book_->ReadContact(by_name, read, false));
  EXPECT_TRUE(read.StrByFullName);
  ASSERT_TRUE(book_->ReadContact(given, read, false));
  EXPECT_TRUE(read.StrByFullName);
  ASSERT_TRUE(book_->ReadContact(other, read, false));
  EXPECT_FALSE(read.StrByFullName);
  // A contact gets one row of custom values for each field group, even when it has no values.
  EXPECT_EQ(RawQuery(file_, "SELECT COUNT(*) FROM UserFieldsValues WHERE ContactID=" +
                                std::to_string(id) + ";"),
            (Rows{{std::to_string(std::size(kAllGroups))}}));
}

TEST_F(Contacts, MissingContactReadsAsClearedRecord) {
  // Starts from a filled record, so the checks below prove that a failed read clears it and does
  // not just leave it alone.
  TPhoneRec record = FullContact();
  record.ID = 5;
  EXPECT_FALSE(book_->ReadContact(-1, record, true));
  EXPECT_EQ(record.ID, -1);
  EXPECT_EQ(record.StructureID, -1);
  EXPECT_TRUE(record.StrByFullName);
  EXPECT_FALSE(record.HasBirthDay);
  EXPECT_EQ(record.LastName, "");
  EXPECT_EQ(record.Photo, "");
  const int folder = Add("\\Folder");
  record.FirstName = "x";
  // The ID of a folder is a valid item but has no contact row, so it reads as missing and clears
  // the record as well.
  EXPECT_FALSE(book_->ReadContact(folder, record, true));
  EXPECT_EQ(record.FirstName, "");
  EXPECT_FALSE(book_->ReadContact("\\Nowhere", record));
}

TEST_F(Contacts, AbsentBirthdayIsStoredAsNull) {
  const TPhoneRec none = Person("No", "Birthday");
  TPhoneRec some = Person("Some", "Birthday");
  some.HasBirthDay = true;
  some.BirthDay = 0.0;  // 30 December 1899 is a date too
  const int none_id = Add("\\No Birthday", &none);
  const int some_id = Add("\\Some Birthday", &some);
  // The type is queried beside the value because HasBirthDay depends on whether the column is
  // NULL. A birthday of 0.0 must stay a real number and must not be taken for an absent one.
  EXPECT_EQ(RawQuery(file_, "SELECT BirthDay, typeof(BirthDay) FROM PhoneBook ORDER BY ID;"),
            (Rows{{"<null>", "null"}, {"0.0", "real"}}));
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(none_id, read, false));
  EXPECT_FALSE(read.HasBirthDay);
  ASSERT_TRUE(book_->ReadContact(some_id, read, false));
  EXPECT_TRUE(read.HasBirthDay);
}

TEST_F(Contacts, ItemNameDecidesWhetherTheNameFollowsTheFullName) {
  const TPhoneRec anna = Person("Anna", "Smith");
  // The extension is dropped before the name is compared with the full name, so "Anna Smith.vcf"
  // still follows it. The comparison is exact in case, so "anna smith" does not.
  const std::pair<const char*, const char*> cases[] = {
      {"\\Anna Smith", "1"}, {"\\Anna Smith.vcf", "1"}, {"\\Other", "0"}, {"\\anna smith", "0"}};
  for (auto [path, want] : cases) {
    const int id = Add(path, &anna);
    EXPECT_EQ(RawQuery(file_, "SELECT StrByFullName FROM PhoneBook WHERE StructureID=" +
                                  std::to_string(id) + ";"),
              (Rows{{want}}))
        << path;
  }
}

TEST_F(Contacts, FullNameFollowsTheSettingsFormatAndExtension) {
  TFontDescription font;
  TSettings settings(dir_.File("Linnet.wfx"), font);
  settings.Formats.FullName = "%L, %F";
  settings.Display.ContactExtension = "";
  // The old book goes before the new one is made; a plain assignment would open the file a second
  // time while the first book still held it.
  book_.reset();
  book_ = std::make_unique<TPhoneBook>(file_, &settings, nullptr, 200);
  const TPhoneRec anna = Person("Anna", "Smith");
  EXPECT_EQ(ContactFullName(settings, anna), "Smith, Anna");
  EXPECT_EQ(ContactFullName(settings, anna, 2), ", Anna");  // the last name omitted
  const int follows = Add("\\Smith, Anna", &anna);
  const int with_ext = Add("\\Smith, Anna.vcf", &anna);  // no extension configured
  TPhoneRec read;
  book_->ReadContact(follows, read, false);
  EXPECT_TRUE(read.StrByFullName);
  book_->ReadContact(with_ext, read, false);
  EXPECT_FALSE(read.StrByFullName);
  // The book was given the address of settings, which ends with this test while book_ belongs to
  // the fixture, so the book has to go first.
  book_.reset();
}

TEST_F(Contacts, UpdateRenamesRewritesAndStampsTheContact) {
  const TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Work\\Anna Smith", &anna);
  TPhoneRec changed = FullContact();
  const double before = platform::NowUtc();
  // Blanks around the new name are cut off: the item is found as "Shay" below.
  EXPECT_EQ(book_->UpdateContact("\\Work\\Anna Smith", changed, "  Shay  "), StoreResult::kOk);
  EXPECT_EQ(book_->ResolvePath("\\Work\\Shay"), id);
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ExpectSameFields(read, changed);
  // Times count in days, so the tolerance of 1/86400 is one second.
  EXPECT_NEAR(read.DateTimeMod, before, 1.0 / 86400);
  EXPECT_TRUE(read.UnusedFields.empty());  // unused properties are not written by updates
  // The update rewrites the four rows made when the contact was added; a count of 8 would mean
  // that it had added a second set.
  EXPECT_EQ(Count("UserFieldsValues WHERE ContactID=" + std::to_string(id)), 4);

  // An empty name takes the formatted full name.
  EXPECT_EQ(book_->UpdateContact("\\Work\\Shay", changed, " "), StoreResult::kOk);
  // Prefix, first, middle and last name are joined by blanks, and the suffix follows a comma.
  EXPECT_EQ(book_->GetItemName(id), "Dr. Seán P. O'Brien, Jr.");
}

TEST_F(Contacts, UpdateMovesByARelativeName) {
  const TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Work\\Anna Smith", &anna);
  // The new name may hold a path, which counts from the folder the contact is in. The missing
  // folder Team is made on the way, and the contact keeps its ID.
  EXPECT_EQ(book_->UpdateContact("\\Work\\Anna Smith", anna, "Team\\Anna"), StoreResult::kOk);
  EXPECT_EQ(book_->ResolvePath("\\Work\\Team\\Anna"), id);
  EXPECT_EQ(book_->GetItemType(book_->ResolvePath("\\Work\\Team")), kAttrDirectory);
}

TEST_F(Contacts, UpdateRefusesMissingPathsAndTakenNamesWithoutChange) {
  const TPhoneRec anna = Person("Anna", "Smith");
  Add("\\Work\\Anna Smith", &anna);
  Add("\\Work\\Bob", &anna);
  Add("\\Work\\Team\\Bob", &anna);
  Add("\\Work\\Note");
  // Whole rows are kept, so even a changed modification time in a refused update would show.
  const Rows structure = RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;");
  const Rows contacts = RawQuery(file_, "SELECT * FROM PhoneBook ORDER BY ID;");
  const TPhoneRec other = FullContact();
  EXPECT_EQ(book_->UpdateContact("\\Work\\Nobody", other, "x"), StoreResult::kNotFound);
  EXPECT_EQ(book_->UpdateContact("\\Work\\Anna Smith", other, "Bob"), StoreResult::kNameTaken);
  // The move into Team would happen first; the taken name undoes it.
  EXPECT_EQ(book_->UpdateContact("\\Work\\Anna Smith", other, "Team\\Bob"),
            StoreResult::kNameTaken);
  // A contact is no folder to move into.
  EXPECT_EQ(book_->UpdateContact("\\Work\\Anna Smith", other, "Bob\\Anna"),
            StoreResult::kParentIsFile);
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;"), structure);
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM PhoneBook ORDER BY ID;"), contacts);
}

TEST_F(Contacts, FailingStatementInsideUpdateLeavesTheContactAsItWas) {
  const TPhoneRec anna = Person("Anna", "Smith");
  Add("\\Work\\Anna Smith", &anna);
  // Refuses each change to the custom values. Since Team does not exist yet, the update has to
  // make a folder, move and rename the item and write the contact too, and whatever was done
  // before the trigger fires must be undone.
  RawSql(file_,
         "CREATE TRIGGER NoValues BEFORE UPDATE ON UserFieldsValues BEGIN SELECT "
         "RAISE(ABORT,'no'); END;");
  Reopen();
  const Rows structure = RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;");
  const Rows contacts = RawQuery(file_, "SELECT * FROM PhoneBook ORDER BY ID;");
  EXPECT_THROW(book_->UpdateContact("\\Work\\Anna Smith", FullContact(), "Team\\Shay"),
               CppSQLite3Exception);
  // The exception must not leave a transaction open, or later calls would run inside it and could
  // be lost with it.
  EXPECT_FALSE(book_->Database().InTransaction());
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM Structure ORDER BY ID;"), structure);
  EXPECT_EQ(RawQuery(file_, "SELECT * FROM PhoneBook ORDER BY ID;"), contacts);
}

TEST_F(Contacts, FailedContactInsideABatchLeavesTheOthersOfTheBatch) {
  RawSql(file_,
         "CREATE TRIGGER NoBad BEFORE INSERT ON UnusedFields WHEN NEW.Value='bad' BEGIN SELECT "
         "RAISE(ABORT,'no'); END;");
  Reopen();
  const TPhoneRec good = Person("Good", "One");
  TPhoneRec bad = Person("Bad", "One");
  bad.UnusedFields.emplace("NOTE", "bad");
  {
    Transaction batch(book_->Database());
    EXPECT_GT(Add("\\Import\\A", &good), 0);
    // The failing contact takes back its own work, including the folder Sub made for it, while the
    // batch around it stays open and can still be committed.
    EXPECT_THROW(Add("\\Import\\Sub\\B", &bad), CppSQLite3Exception);
    EXPECT_GT(Add("\\Import\\C", &good), 0);
    batch.Commit();
  }
  EXPECT_EQ(book_->ListChildNames("\\Import"),
            (std::vector<std::string>{"\\Import\\A", "\\Import\\C"}));
  // Import, A and C: a count of 4 would mean that Sub had stayed behind. The 8 rows of custom
  // values further down are four for each of the two good contacts.
  EXPECT_EQ(Count("Structure"), 3);
  EXPECT_EQ(Count("PhoneBook"), 2);
  EXPECT_EQ(Count("UserFieldsValues"), 8);
}

TEST_F(Contacts, SingleColumnsAreReadAndWrittenByIndex) {
  const TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Anna Smith", &anna);
  EXPECT_FALSE(book_->SetContactText(-1, kColNote, "x"));
  EXPECT_FALSE(book_->SetContactText(id, kColId, "7"));
  // The columns run from 0 to 24, so 25 is the first number past the end.
  EXPECT_FALSE(book_->SetContactText(id, 25, "x"));
  EXPECT_FALSE(book_->SetContactReal(-1, kColBirthDay, 1, false));

  const double before = platform::NowUtc();
  EXPECT_TRUE(book_->SetContactText(id, kColNote, "it's here"));
  // Writing a single column stamps the contact just as a full update does.
  EXPECT_NEAR(book_->GetItemTimes("\\Anna Smith")->DateTimeMod, before, 1.0 / 86400);
  EXPECT_TRUE(book_->SetContactReal(id, kColBirthDay, 30000.25, false));
  auto note = book_->GetContactColumn(id, kColNote);
  ASSERT_TRUE(note.has_value());
  EXPECT_TRUE(note->IsText);
  EXPECT_EQ(note->Text, "it's here");
  auto birthday = book_->GetContactColumn(id, kColBirthDay);
  ASSERT_TRUE(birthday.has_value());
  EXPECT_FALSE(birthday->IsText);
  EXPECT_DOUBLE_EQ(birthday->Number, 30000.25);
  // The last argument asks for NULL, and the number beside it is then not stored.
  EXPECT_TRUE(book_->SetContactReal(id, kColBirthDay, 1, true));
  EXPECT_TRUE(book_->GetContactColumn(id, kColBirthDay)->IsNull);
  EXPECT_EQ(book_->GetContactColumn(id, kColLastName)->Text, "Smith");

  // An empty result means that there is no such contact or column. A column that exists but holds
  // NULL gives a result with IsNull set, as above.
  EXPECT_FALSE(book_->GetContactColumn(-1, kColNote).has_value());
  EXPECT_FALSE(book_->GetContactColumn(id + 100, kColNote).has_value());
  EXPECT_FALSE(book_->GetContactColumn(id, 99).has_value());
}

TEST_F(Contacts, ListsTheContactsInTableOrderWithoutFolders) {
  const TPhoneRec anna = Person("Anna", "Smith");
  const int first = Add("\\Work\\Anna Smith", &anna);
  const int second = Add("\\Anna Smith", &anna);
  // The order is that of adding, not of path: the contact inside Work comes first. The folder Work
  // was made along with it and must not appear.
  EXPECT_EQ(book_->ListContactIds(), (std::vector<int>{first, second}));
}

}  // namespace
}  // namespace linnet
