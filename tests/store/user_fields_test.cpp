/*
 * Covers the fields users define for contacts. A definition is a row in UserFieldsProperties and
 * owns a column, named Field and its ID, in UserFieldsValues, where a contact has one row per
 * group. To change definitions, a test edits the list from UserFields() and its State marks, calls
 * SaveUserFields() to carry the marks into the file, then LoadUserFields() to read the list again.
 * The later tests check that list, columns and statements stay in step after a failed save, a
 * rollback and a commit on another connection.
 */
#include <gtest/gtest.h>

#include "phone_book_fixture.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "store/transaction.h"

namespace linnet {
namespace {

using testing::Person;
using testing::PhoneBookTest;
using testing::RawColumns;
using testing::RawQuery;
using testing::RawSql;
using testing::Rows;
using testing::TempDir;

// Makes a value ready to be put into one of a contact's Custom lists. The group is not set here:
// the list that takes the value decides it, and reading the contact back fills it in.
TUserFieldValue Text(int field, const std::string& text) {
  TUserFieldValue value;
  value.PropertyID = field;
  value.Type = kFieldText;
  value.Text = text;
  return value;
}

// HasDate is what marks the value as present. The number alone cannot, because 0 is a valid date.
TUserFieldValue Date(int field, double date) {
  TUserFieldValue value;
  value.PropertyID = field;
  value.Type = kFieldDate;
  value.Date = date;
  value.HasDate = true;
  return value;
}

class UserFields : public PhoneBookTest {
 protected:
  // IDs are looked up by vCard attribute at the time of the call, so the tests need no fixed
  // numbers. The result is -1 when the loaded list has no such field, which some tests use to
  // check for absence.
  int Id(const char* attr) {
    const TUserFieldProperty* field = book_->FindUserField(&TUserFieldProperty::vCardAttr, attr);
    return field ? field->ID : -1;
  }
  // The name is built from the present ID, so it has to be taken before the definition is deleted;
  // afterwards it would come out as Field-1.
  std::string Column(const char* attr) { return "Field" + std::to_string(Id(attr)); }
};

TEST_F(UserFields, NewFileGetsTheFifteenDefaultsInOrderWithTheirColumns) {
  const auto& fields = book_->UserFields();
  ASSERT_EQ(fields.size(), 15u);
  EXPECT_EQ(fields.front().Name, "Apple Address Book UUID");
  EXPECT_EQ(fields.back().Name, "GroupWise");
  const char* const attrs[] = {"X-ABUID",   "X-ANNIVERSARY", "X-ASSISTANT", "X-MANAGER",
                               "X-SPOUSE",  "X-AIM",         "X-ICQ",       "X-GOOGLE-TALK",
                               "X-JABBER",  "X-MSN",         "X-SKYPE",     "X-YAHOO",
                               "X-TWITTER", "X-GADUGADU",    "X-GROUPWISE"};
  std::vector<std::string> want_columns = {"ID INTEGER", "ContactID INTEGER", "FieldGroup INTEGER"};
  for (int i = 0; i < 15; ++i) {
    const auto& f = fields[static_cast<size_t>(i)];
    EXPECT_EQ(f.vCardAttr, attrs[i]);
    EXPECT_EQ(f.ID, i + 1);
    EXPECT_EQ(f.State, kFieldUnchanged);
    // The fifteen defaults get the orders -15 to -1. Being negative, they sort before a field with
    // order 0 or more.
    EXPECT_EQ(f.FieldOrder, i - 15);
    // The first five belong to the person as such, the other ten can have a value each for work,
    // home and other. Only index 1, the anniversary, is a date and so has a REAL column.
    EXPECT_EQ(f.FieldGroup, i < 5 ? kGroupPerson : kGroupsWorkHomeOther) << f.Name;
    EXPECT_EQ(f.Type, i == 1 ? kFieldDate : kFieldText) << f.Name;
    want_columns.push_back("Field" + std::to_string(f.ID) + (i == 1 ? " REAL" : " TEXT"));
  }
  EXPECT_EQ(RawColumns(file_, "UserFieldsValues"), want_columns);

  Reopen();  // not a first run any more
  EXPECT_EQ(book_->UserFields().size(), 15u);
  // The file is counted as well as the list, since a second set of defaults would show up here as
  // 30 rows.
  EXPECT_EQ(RawQuery(file_, "SELECT count(*) FROM UserFieldsProperties;"), (Rows{{"15"}}));
}

// The file starts with one definition of its own under X-SKYPE. Defaults are matched by attribute,
// not by name, so 14 are added, the total is 15 and the name My Skype is kept.
TEST_F(UserFields, FirstRunAddsOnlyTheMissingDefaultsAndIsCleared) {
  TempDir dir;
  const std::string file = dir.File("Linnet.db");
  RawSql(file,
         "CREATE TABLE UserFieldsProperties(ID INTEGER PRIMARY KEY AUTOINCREMENT,Name TEXT,"
         "vCardAttr TEXT,FieldGroup INTEGER,Type INTEGER,FieldOrder INTEGER);"
         "INSERT INTO UserFieldsProperties VALUES(NULL,'My Skype','X-SKYPE',2,0,0);");
  TSettings settings(dir.File("Linnet.wfx"), TFontDescription{});
  // New settings start with the flag set. The book clears it once the defaults are in, and the
  // second part of the test depends on that.
  ASSERT_TRUE(settings.State.FirstRunCustomFields);
  TLanguage language(settings);
  {
    TPhoneBook book(file, &settings, &language, 200);
    EXPECT_EQ(book.UserFields().size(), 15u);
    EXPECT_EQ(book.FindUserField(&TUserFieldProperty::ID,
                                 book.FindUserField(&TUserFieldProperty::vCardAttr, "X-SKYPE")->ID)
                  ->Name,
              "My Skype");
    // My Skype has order 0, so the added defaults, with their negative orders, come before it.
    EXPECT_EQ(book.UserFields().front().Name, "Apple Address Book UUID");
    EXPECT_FALSE(settings.State.FirstRunCustomFields);
  }
  // One definition is removed behind the book's back. With the flag cleared, opening the file must
  // respect that: 15 less 1 is 14.
  RawSql(file, "DELETE FROM UserFieldsProperties WHERE vCardAttr='X-AIM';");
  TPhoneBook again(file, &settings, &language, 200);
  EXPECT_EQ(again.UserFields().size(), 14u);  // no first run, nothing added back
}

// The groups are numbered 1, 2, 4 and 8, one bit each. The four rows are written even for a
// contact without any values, so a single value can later be set by updating a row that is already
// there.
TEST_F(UserFields, EveryWrittenContactHasOneValueRowPerGroup) {
  const TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Anna Smith", &anna);
  EXPECT_EQ(
      RawQuery(file_, "SELECT FieldGroup, " + Column("X-SKYPE") + ", " + Column("X-ANNIVERSARY") +
                          " FROM UserFieldsValues WHERE ContactID=" + std::to_string(id) +
                          " ORDER BY FieldGroup;"),
      (Rows{{"1", "<null>", "<null>"},
            {"2", "<null>", "<null>"},
            {"4", "<null>", "<null>"},
            {"8", "<null>", "<null>"}}));
  EXPECT_EQ(book_->UpdateContact("\\Anna Smith", anna, "Anna Smith"), StoreResult::kOk);
  // An update replaces or reuses the rows: a count of 8 would mean that it had added a second set.
  EXPECT_EQ(Count("UserFieldsValues"), 4);
}

TEST_F(UserFields, ValuesComeBackByGroupAndEmptyTextIsNoValue) {
  TPhoneRec anna = Person("Anna", "Smith");
  anna.CustomPerson = {Date(Id("X-ANNIVERSARY"), 0.0), Text(Id("X-SPOUSE"), "")};
  anna.CustomWork = {Text(Id("X-SKYPE"), "anna.work")};
  anna.CustomHome = {Text(Id("X-SKYPE"), "anna.home"), Text(Id("X-ICQ"), "123")};
  const int id = Add("\\Anna Smith", &anna);
  // In the file the empty text is stored as '' and the date 0 as a real number, neither as NULL.
  // Leaving out the empty text happens on reading.
  EXPECT_EQ(RawQuery(file_, "SELECT " + Column("X-SPOUSE") + ", typeof(" + Column("X-ANNIVERSARY") +
                                ") FROM UserFieldsValues WHERE " + "FieldGroup=1;"),
            (Rows{{"", "real"}}));

  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ASSERT_EQ(read.CustomPerson.size(), 1u);  // the empty spouse reads as no value
  EXPECT_EQ(read.CustomPerson[0].PropertyID, Id("X-ANNIVERSARY"));
  EXPECT_TRUE(read.CustomPerson[0].HasDate);  // a date 0 is a date
  EXPECT_DOUBLE_EQ(read.CustomPerson[0].Date, 0.0);
  ASSERT_EQ(read.CustomWork.size(), 1u);
  EXPECT_EQ(read.CustomWork[0].Text, "anna.work");
  EXPECT_EQ(read.CustomWork[0].Group, kGroupWork);
  ASSERT_EQ(read.CustomHome.size(), 2u);
  // Skype was put in first but ICQ comes out first: the order of the definitions counts, -9 for
  // ICQ and -5 for Skype, not the order in the list that was saved.
  EXPECT_EQ(read.CustomHome[0].Text, "123");  // in the order of the definitions
  EXPECT_EQ(read.CustomHome[1].Text, "anna.home");
  EXPECT_TRUE(read.CustomOther.empty());

  // A value's ID is that of its row, which all fields of the same group share. It takes the row ID
  // and the field ID together to name one value.
  const int home_row = read.CustomHome[1].ID;
  const auto value = book_->ReadUserFieldValue(home_row, Id("X-SKYPE"));
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->Text, "anna.home");
  EXPECT_FALSE(book_->ReadUserFieldValue(home_row, Id("X-AIM")).has_value());  // NULL
  EXPECT_FALSE(book_->ReadUserFieldValue(home_row, 999).has_value());          // no column
  const auto date = book_->ReadUserFieldValue(read.CustomPerson[0].ID, Id("X-ANNIVERSARY"));
  ASSERT_TRUE(date.has_value());
  EXPECT_FALSE(date->IsText);

  // Group 0 counts over all groups: one Skype value for work and one for home make 2.
  EXPECT_EQ(book_->CountUserFieldValues(Id("X-SKYPE"), 0), 2);
  EXPECT_EQ(book_->CountUserFieldValues(Id("X-SKYPE"), kGroupHome), 1);
  EXPECT_EQ(book_->CountUserFieldValues(Id("X-SKYPE"), kGroupOther), 0);
  EXPECT_EQ(book_->CountUserFieldValues(Id("X-SPOUSE"), 0), 1);  // '' is not NULL
  // Numbers that cannot be a field's ID count as 0 values; they do not cause an SQL error for a
  // column that does not exist.
  EXPECT_EQ(book_->CountUserFieldValues(0, 0), 0);
  EXPECT_EQ(book_->CountUserFieldValues(-1, 0), 0);
}

TEST_F(UserFields, SingleValuesAreSetAndStampTheContact) {
  TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Anna Smith", &anna);
  // The only contact in the file has one row in group 2, so the first result is its row.
  const int row =
      std::stoi(RawQuery(file_, "SELECT ID FROM UserFieldsValues WHERE FieldGroup=2;")[0][0]);
  // Without a valid contact there is nothing to stamp, so the setters refuse and return false.
  EXPECT_FALSE(book_->SetUserFieldText(row, Id("X-SKYPE"), -1, "x"));
  EXPECT_FALSE(book_->SetUserFieldReal(row, Id("X-ANNIVERSARY"), -1, 1, false));
  // The apostrophe must arrive unchanged and must not end the SQL text early.
  EXPECT_TRUE(book_->SetUserFieldText(row, Id("X-SKYPE"), id, "it's me"));
  EXPECT_EQ(book_->ReadUserFieldValue(row, Id("X-SKYPE"))->Text, "it's me");
  EXPECT_TRUE(book_->SetUserFieldReal(row, Id("X-ANNIVERSARY"), id, 41000.5, false));
  EXPECT_DOUBLE_EQ(book_->ReadUserFieldValue(row, Id("X-ANNIVERSARY"))->Number, 41000.5);
  // The last argument asks for NULL and overrides the number. With false, the 0 passed here would
  // be stored as a date.
  EXPECT_TRUE(book_->SetUserFieldReal(row, Id("X-ANNIVERSARY"), id, 0, true));
  EXPECT_FALSE(book_->ReadUserFieldValue(row, Id("X-ANNIVERSARY")).has_value());
  // Add() gave the contact the modification time 41000.5. A later one shows that setting a single
  // value also marks the contact as changed.
  EXPECT_GT(book_->GetItemTimes("\\Anna Smith")->DateTimeMod, 41000.5);
}

// Deletion takes three steps: mark the definition, save, load again. Saving drops the column, and
// loading removes the marked entry from the list.
TEST_F(UserFields, DeletingADefinitionDropsItsColumnAndKeepsOtherValues) {
  TPhoneRec anna = Person("Anna", "Smith");
  anna.CustomWork = {Text(Id("X-SKYPE"), "anna"), Text(Id("X-ICQ"), "123")};
  const int id = Add("\\Anna Smith", &anna);
  const int icq = Id("X-ICQ");
  const std::string icq_column = Column("X-ICQ");
  book_->FindUserField(&TUserFieldProperty::ID, icq)->State = kFieldDeleted;
  book_->SaveUserFields(false);
  book_->LoadUserFields();
  EXPECT_EQ(book_->UserFields().size(), 14u);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::vCardAttr, "X-ICQ"), nullptr);
  EXPECT_FALSE(book_->ColumnExists("UserFieldsValues", icq_column));
  TPhoneRec read;
  // Reading has to work without the dropped column, so the statement that reads values must no
  // longer name it.
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ASSERT_EQ(read.CustomWork.size(), 1u);
  EXPECT_EQ(read.CustomWork[0].Text, "anna");
  EXPECT_EQ(Count("UserFieldsValues"), 4);  // the rows themselves stay
}

// One save handles three kinds of change: a new definition, a changed one and one that differs
// only in its order.
TEST_F(UserFields, NewChangedAndReorderedDefinitionsAreSaved) {
  auto& fields = book_->UserFields();
  TUserFieldProperty added;
  added.State = kFieldNew;
  added.Name = "Badge";
  added.vCardAttr = "X-BADGE";
  added.FieldGroup = kGroupWork;
  added.Type = kFieldDate;
  added.FieldOrder = 20;
  fields.push_back(added);
  fields[0].FieldOrder = 30;  // unchanged state: written only with the order flag
  fields[1].State = kFieldChanged;
  fields[1].Name = "Wedding day";
  // The flag asks for the order of definitions not marked as changed to be written too. Without it
  // the 30 set on the first field would be lost when the list is loaded again.
  book_->SaveUserFields(true);
  book_->LoadUserFields();
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "Badge")->Type, kFieldDate);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "Badge")->FieldOrder, 20);
  // The highest orders are now 30 for X-ABUID and 20 for Badge, with the remaining defaults below
  // zero.
  EXPECT_EQ(book_->UserFields().back().vCardAttr, "X-ABUID");  // order 30 is last now
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "Wedding day")->ID,
            Id("X-ANNIVERSARY"));
  // The new column is appended after the existing ones, whatever the field's order. Its type
  // follows the definition: REAL for a date.
  EXPECT_EQ(RawColumns(file_, "UserFieldsValues").back(),
            "Field" + std::to_string(book_->FindUserField(&TUserFieldProperty::Name, "Badge")->ID) +
                " REAL");
}

// Changing the type rewrites the definition but not the column, so values entered earlier survive
// as text.
TEST_F(UserFields, TypeChangeKeepsTheTextColumn) {
  TPhoneRec anna = Person("Anna", "Smith");
  anna.CustomPerson = {Text(Id("X-SPOUSE"), "Bob")};
  const int id = Add("\\Anna Smith", &anna);
  auto& spouse = *book_->FindUserField(&TUserFieldProperty::ID, Id("X-SPOUSE"));
  spouse.State = kFieldChanged;
  spouse.Type = kFieldDate;
  book_->SaveUserFields(false);
  book_->LoadUserFields();
  // The definition is looked up again because loading rebuilds the list, and the reference taken
  // before may no longer be valid.
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::ID, Id("X-SPOUSE"))->Type, kFieldDate);
  const int row = std::stoi(RawQuery(file_, "SELECT ID FROM UserFieldsValues WHERE ContactID=" +
                                                std::to_string(id) + " AND FieldGroup=1;")[0][0]);
  const auto value = book_->ReadUserFieldValue(row, Id("X-SPOUSE"));
  ASSERT_TRUE(value.has_value());
  // The field is a date by now while the stored value is still text. Code that reads values has to
  // go by IsText, not by the type in the definition.
  EXPECT_TRUE(value->IsText);
  EXPECT_EQ(value->Text, "Bob");
}

// The key is a pointer to a member, so the same function searches by ID, name or attribute. It
// returns a pointer into the loaded list, not a copy, which is why the results can be compared as
// addresses.
TEST_F(UserFields, OneLookupFindsADefinitionByAnyKeyOrReportsAbsence) {
  const TUserFieldProperty* skype = book_->FindUserField(&TUserFieldProperty::Name, "Skype");
  ASSERT_NE(skype, nullptr);
  EXPECT_EQ(skype->vCardAttr, "X-SKYPE");
  // Skype is at index 10 of the defaults, and 10 - 15 gives -5.
  EXPECT_EQ(skype->FieldOrder, -5);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::ID, skype->ID), skype);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::vCardAttr, "X-SKYPE"), skype);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::vCardAttr, std::string("X-SKYPE")), skype);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "Anniversary")->Type, kFieldDate);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::vCardAttr, "X-ICQ")->FieldGroup,
            kGroupsWorkHomeOther);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::ID, Id("X-ABUID")),
            &book_->UserFields().front());
  // Exact comparison; nothing found is null.
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "skype"), nullptr);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::vCardAttr, "X-NONE"), nullptr);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::ID, 999), nullptr);
  // The first match in field order wins.
  TUserFieldProperty twin = *skype;
  twin.ID = 998;
  // Adding to the list may move its elements, so the pointer skype must not be used after this
  // line. The twin was copied from it before.
  book_->UserFields().push_back(twin);
  EXPECT_EQ(book_->FindUserField(&TUserFieldProperty::Name, "Skype")->ID, Id("X-SKYPE"));
  // The loaded list may be changed through the lookup, as the configuration does.
  book_->FindUserField(&TUserFieldProperty::ID, 998)->State = kFieldChanged;
  // The change made through the returned pointer shows in the list itself, at the end where the
  // twin was added.
  EXPECT_EQ(book_->UserFields().back().State, kFieldChanged);
}

// The save has three things to do: delete the first field, add "good" and add "bad". The trigger
// rejects the last name, and this has to undo the other two as well, columns included.
TEST_F(UserFields, FailedSaveLeavesDefinitionsAndColumnsAsTheyWere) {
  RawSql(file_,
         "CREATE TRIGGER NoBad BEFORE INSERT ON UserFieldsProperties WHEN NEW.Name='bad' "
         "BEGIN SELECT RAISE(ABORT,'no'); END;");
  Reopen();
  const auto columns = RawColumns(file_, "UserFieldsValues");
  auto& fields = book_->UserFields();
  fields[0].State = kFieldDeleted;
  for (const char* name : {"good", "bad"}) {
    TUserFieldProperty field;
    field.State = kFieldNew;
    field.Name = name;
    fields.push_back(field);
  }
  // The error reaches the caller as an exception. By then the transaction must be closed and the
  // list must match the file again, so that a caller who catches it can go on working.
  EXPECT_THROW(book_->SaveUserFields(false), CppSQLite3Exception);
  EXPECT_FALSE(book_->Database().InTransaction());
  EXPECT_EQ(RawColumns(file_, "UserFieldsValues"), columns);
  EXPECT_EQ(RawQuery(file_, "SELECT count(*) FROM UserFieldsProperties;"), (Rows{{"15"}}));
  // The list no longer holds the changes that were not stored.
  ASSERT_EQ(book_->UserFields().size(), 15u);
  // The first field was marked as deleted before the save. If that mark stayed, the next
  // successful save would carry out the deletion after all.
  for (const TUserFieldProperty& field : book_->UserFields()) {
    EXPECT_EQ(field.State, kFieldUnchanged) << field.Name;
    EXPECT_NE(field.Name, "good");
  }
}

// An import of many contacts defines a field inside its transaction and fails later: the
// rollback takes the definition and its column out of the file, and out of the loaded list and
// the statements built from it.
TEST_F(UserFields, ADefinitionUndoneByARollbackIsGoneFromTheListAndTheStatements) {
  {
    // The transaction is not committed, so leaving the block rolls it back. The save and the added
    // contact work inside it and must not commit on their own.
    Transaction import(book_->Database());
    TUserFieldProperty pager;
    pager.State = kFieldNew;
    pager.Name = "Pager";
    pager.vCardAttr = "X-PAGER";
    book_->UserFields().push_back(pager);
    book_->SaveUserFields(false);
    // Loading inside the transaction puts the new field into the list and gives it an ID, which
    // Id("X-PAGER") needs two lines further on.
    book_->LoadUserFields();
    TPhoneRec bob = Person("Bob", "Jones");
    bob.CustomPerson = {Text(Id("X-PAGER"), "555")};
    ASSERT_GT(Add("\\Bob Jones", &bob), 0);
  }
  // No LoadUserFields() is called after the rollback: the book has to notice by itself that its
  // list is out of date.
  EXPECT_EQ(book_->UserFields().size(), 15u);
  EXPECT_EQ(Id("X-PAGER"), -1);
  TPhoneRec anna = Person("Anna", "Smith");
  anna.CustomWork = {Text(Id("X-SKYPE"), "anna")};
  // Writing and reading a contact show whether the statements were rebuilt. One that still named
  // the pager column would fail, as the rollback removed that column.
  const int id = Add("\\Anna Smith", &anna);
  ASSERT_GT(id, 0);
  TPhoneRec read;
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ASSERT_EQ(read.CustomWork.size(), 1u);
  EXPECT_EQ(read.CustomWork[0].Text, "anna");
  EXPECT_EQ(book_->UpdateContact("\\Anna Smith", anna, ""), StoreResult::kOk);
}

// The module in a second window of the host has a connection of its own on the file.
TEST_F(UserFields, ChangesAnotherConnectionCommitsAreFollowed) {
  // The second book is opened before the field is defined, so its list and statements start out
  // without it. It gets no settings or language, and opens the file all the same.
  TPhoneBook other(file_, nullptr, nullptr, 200);
  ASSERT_EQ(other.UserFields().size(), 15u);
  TPhoneRec anna = Person("Anna", "Smith");
  const int id = Add("\\Anna Smith", &anna);

  // This connection defines a field and stores a value in it.
  TUserFieldProperty pager;
  pager.State = kFieldNew;
  pager.Name = "Pager";
  pager.vCardAttr = "X-PAGER";
  book_->UserFields().push_back(pager);
  book_->SaveUserFields(false);
  book_->LoadUserFields();
  anna.CustomWork = {Text(Id("X-PAGER"), "555")};
  ASSERT_EQ(book_->UpdateContact("\\Anna Smith", anna, "Anna Smith"), StoreResult::kOk);

  // The other reads the value (an export or a move out writes it), knows the definition (an
  // import does not define it again) and keeps the value when it writes the contact.
  TPhoneRec read;
  // Nothing tells the other book to load its definitions again. Reading the contact has to notice
  // the commit first, or the value would be missing from the result.
  ASSERT_TRUE(other.ReadContact(id, read, true));
  ASSERT_EQ(read.CustomWork.size(), 1u) << "the value of a field defined elsewhere is lost";
  EXPECT_EQ(read.CustomWork[0].Text, "555");
  const TUserFieldProperty* known = nullptr;
  for (const TUserFieldProperty& field : other.UserFields())
    if (field.vCardAttr == "X-PAGER") known = &field;
  ASSERT_NE(known, nullptr);
  read.Note = "edited in the other window";
  // The contact is written back as it was read. A book that did not know the field would write the
  // row without it and lose the 555 entered in the first window.
  ASSERT_EQ(other.UpdateContact("\\Anna Smith", read, "Anna Smith"), StoreResult::kOk);
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  ASSERT_EQ(read.CustomWork.size(), 1u);
  EXPECT_EQ(read.CustomWork[0].Text, "555");

  // A field deleted there is gone here too, statements included.
  for (TUserFieldProperty& field : other.UserFields())
    if (field.vCardAttr == "X-PAGER") field.State = kFieldDeleted;
  other.SaveUserFields(false);
  other.LoadUserFields();
  // Now the direction is reversed: book_ still has the field in its list and must notice the
  // deletion before it asks for a column that is gone.
  ASSERT_TRUE(book_->ReadContact(id, read, true));
  EXPECT_TRUE(read.CustomWork.empty());
  EXPECT_EQ(book_->UserFields().size(), 15u);
  // The record still carries a value for the deleted field. The update has to pass over that value
  // and succeed, since there is no column left to hold it.
  EXPECT_EQ(book_->UpdateContact("\\Anna Smith", anna, "Anna Smith"), StoreResult::kOk);
}

}  // namespace
}  // namespace linnet
