/*
 * Merges a vCard record into a stored contact with MergeCard, which changes the contact in place
 * and returns whether it changed. Columns with several values are joined, single values are taken
 * from the card, and what those replace is kept in UnusedFields as vCard properties. The tests
 * compare complete strings, so the place of each piece and the separators count too.
 */
#include "editing/contact_merge.h"

#include <gtest/gtest.h>

namespace linnet {
namespace {

using TUnused = std::multimap<std::string, std::string>;

TPhoneRec Person(const std::string& first, const std::string& last) {
  TPhoneRec r;
  r.FirstName = first;
  r.LastName = last;
  return r;
}

// Room has no vCard property. That decides what becomes of a value the card would replace: the
// Skype name can be kept under X-SKYPE, a room has nowhere to go and is joined instead.
const std::vector<TUserFieldProperty> kFields = {
    {.ID = 11, .Name = "Skype", .vCardAttr = "X-SKYPE", .FieldGroup = 14},
    {.ID = 12, .Name = "Room", .vCardAttr = "", .FieldGroup = 14},
};

TEST(ContactMerge, JoinsMultiValueFieldsWithoutDuplicates) {
  // A card's number is added to its own piece unless the contact has it somewhere already. "|+49
  // 30 123456||" brings a home number that is stored as the work number 030 123456, so nothing is
  // added. A new number for a filled piece follows after a comma: "030 1" and "030 9" give "030 1,
  // 030 9". The card's preferred number is taken where the contact has none.
  struct Case {
    const char* stored;
    const char* card;
    const char* want;
  } phones[] = {
      {"030 1|040 2||", "030 1|||", "030 1|040 2||"},
      {"030 123456|||", "|+49 30 123456||", "030 123456|||"},  // written otherwise
      {"030 1|||", "030 9|||", "030 1, 030 9|||"},
      {"030 1|||", "|040 2|050 3|040 2", "030 1|040 2|050 3|040 2"},
      {"030 1, 030 2|||030 2", "||030 2|", "030 1, 030 2|||030 2"},
      {"", "030 1|||", "030 1|||"},
      {"030 1|||", "", "030 1|||"},
  };
  for (const Case& c : phones) {
    TPhoneRec stored = Person("Anna", "Smith");
    TPhoneRec card = stored;
    stored.Phone = c.stored;
    card.Phone = c.card;
    MergeCard(stored, card, kFields);
    EXPECT_EQ(stored.Phone, c.want) << c.stored << " + " << c.card;
    // Joining drops no number, so nothing has to be kept aside.
    EXPECT_TRUE(stored.UnusedFields.empty());
  }
  TPhoneRec stored = Person("Anna", "Smith");
  stored.Email = "Anna@Example.com|||";
  TPhoneRec card = stored;
  card.Email = "|anna@example.com, a2@example.com||anna@example.com";
  MergeCard(stored, card, kFields);
  EXPECT_EQ(stored.Email, "Anna@Example.com|a2@example.com||Anna@Example.com");
}

TEST(ContactMerge, TakesTheCardsValuesAndKeepsTheReplacedOnesAsUnusedProperties) {
  TPhoneRec stored = Person("Anna", "Smith");
  stored.Note = "old note";
  stored.Post = "Clerk";
  stored.Nickname = "Annie";
  // Company and department are replaced together, since both belong to the one property ORG. The
  // card names no department, so Sales is cleared rather than left under New Co, and the old pair
  // is kept as "Old Co;Sales".
  stored.Company = "Old Co", stored.Department = "Sales";
  stored.HasBirthDay = true, stored.BirthDay = 29000;  // 1979-05-25
  // The parts are encoding, type and data; they return below as the parameters and value of PHOTO.
  stored.Photo = "BASE64|JPEG|AAAA";
  // The address columns are read side by side: piece 0 of each makes the work address, piece 1 the
  // home address. The card brings a work address only, so that one is replaced as a whole and the
  // home address stays.
  stored.Address = "Old St 1|Home St 2|", stored.City = "Berlin|Berlin|";
  stored.Region = stored.PostalCode = stored.Country = "||";
  TPhoneRec card = Person("Anna", "Smith");
  card.Note = "new; note";
  card.Post = "Manager";
  card.Company = "New Co";
  card.HasBirthDay = true, card.BirthDay = 29001;
  card.Photo = "B|PNG|BBBB";
  card.Address = "New St 3||", card.City = "Hamburg||";

  EXPECT_TRUE(MergeCard(stored, card, kFields));
  EXPECT_EQ(stored.Note, "new; note");
  EXPECT_EQ(stored.Post, "Manager");
  EXPECT_EQ(stored.Nickname, "Annie");  // the card has none
  EXPECT_EQ(stored.Company, "New Co");
  EXPECT_EQ(stored.Department, "");
  EXPECT_EQ(stored.BirthDay, 29001);
  EXPECT_EQ(stored.Photo, "B|PNG|BBBB");
  EXPECT_EQ(stored.Address, "New St 3|Home St 2|");
  EXPECT_EQ(stored.City, "Hamburg|Berlin|");
  // A multimap is sorted by its keys, so the properties are listed by name and not in the order in
  // which they were replaced.
  EXPECT_EQ(stored.UnusedFields, (TUnused{{"ADR", "WORK:;;Old St 1;Berlin;;;"},
                                          {"BDAY", ":1979-05-25"},
                                          {"NOTE", ":old note"},
                                          {"ORG", ":Old Co;Sales;"},
                                          {"PHOTO", "ENCODING=BASE64;TYPE=JPEG:AAAA"},
                                          {"TITLE", ":Clerk"}}));
}

TEST(ContactMerge, ACardThatSaysNothingNewChangesNothing) {
  TPhoneRec stored = Person("Anna", "Smith");
  // The card has the stored mobile-style number 040 333333 in another spelling, and its custom
  // value lacks the row ID 5. Neither difference is news.
  stored.Phone = "030 1, 030 2|040 333333||030 2";
  stored.Email = "anna@x.org|||";
  stored.Note = "note";
  stored.UnusedFields = {{"ROLE", ":Lead"}};
  stored.UID = "urn:uuid:own";
  stored.CustomWork = {{.ID = 5, .PropertyID = 11, .Group = kGroupWork, .Text = "anna.w"}};
  const TPhoneRec before = stored;
  TPhoneRec card = Person("Anna", "Smith");
  card.Phone = "|+49 40 333333||";
  card.Email = "ANNA@x.org|||";
  card.UnusedFields = {{"ROLE", ":Lead"}};
  card.CustomWork = {{.PropertyID = 11, .Group = kGroupWork, .Text = "anna.w"}};
  EXPECT_FALSE(MergeCard(stored, card, kFields));
  // Compares the whole record, so a change that MergeCard made without returning true would show
  // here.
  EXPECT_EQ(stored, before);
  EXPECT_FALSE(MergeCard(stored, before, kFields));  // the contact itself again

  // Empty columns as the store and the reader spell them.
  TPhoneRec empty = Person("Bob", "Jones");
  // Bars with nothing between them mean the same as an empty string. If they were told apart, a
  // card without new data would still count as a change.
  empty.Phone = empty.Email = "|||";
  empty.Address = empty.City = "||";
  TPhoneRec blank_card = Person("Bob", "Jones");
  blank_card.Phone = "|||";
  blank_card.WebPage = "||";
  EXPECT_FALSE(MergeCard(empty, blank_card, kFields));
}

TEST(ContactMerge, CustomValuesJoinAndAReplacedOneIsKeptUnderItsProperty) {
  TPhoneRec stored = Person("Anna", "Smith");
  stored.CustomWork = {{.ID = 5, .PropertyID = 11, .Group = kGroupWork, .Text = "anna.old"},
                       {.ID = 5, .PropertyID = 12, .Group = kGroupWork, .Text = "R1"}};
  TPhoneRec card = Person("Anna", "Smith");
  card.CustomWork = {{.PropertyID = 11, .Group = kGroupWork, .Text = "anna.new"},
                     {.PropertyID = 12, .Group = kGroupWork, .Text = "R2"}};
  card.CustomHome = {{.PropertyID = 11, .Group = kGroupHome, .Text = "anna.home"}};
  EXPECT_TRUE(MergeCard(stored, card, kFields));
  ASSERT_EQ(stored.CustomWork.size(), 2u);
  // The new text goes into the existing entry, so the row ID stays with it. The old text moves to
  // UnusedFields below, with the group WORK as its parameter.
  EXPECT_EQ(stored.CustomWork[0].Text, "anna.new");
  EXPECT_EQ(stored.CustomWork[0].ID, 5);           // the row it is stored in
  EXPECT_EQ(stored.CustomWork[1].Text, "R1, R2");  // no property to keep the old one under
  ASSERT_EQ(stored.CustomHome.size(), 1u);
  EXPECT_EQ(stored.CustomHome[0].Text, "anna.home");
  EXPECT_EQ(stored.UnusedFields, (TUnused{{"X-SKYPE", "WORK:anna.old"}}));
}

TEST(ContactMerge, UnusedPropertiesJoinAndAMadeUidGivesWayToTheCardsOwn) {
  TPhoneRec stored = Person("Anna", "Smith");
  stored.UnusedFields = {{"ROLE", ":Lead"}, {"CATEGORIES", ":a"}};
  stored.UID = "urn:uuid:made";
  stored.UIDMade = true;
  TPhoneRec card = Person("Anna", "Smith");
  card.UnusedFields = {{"ROLE", ":Lead"}, {"CATEGORIES", ":b"}};
  card.UID = "card-uid";
  EXPECT_TRUE(MergeCard(stored, card, kFields));
  // ROLE is in both records with the same value and is kept once. CATEGORIES differs and is kept
  // twice; entries with the same key stay in the order of insertion, so the contact's own comes
  // first.
  EXPECT_EQ(stored.UnusedFields,
            (TUnused{{"CATEGORIES", ":a"}, {"CATEGORIES", ":b"}, {"ROLE", ":Lead"}}));
  EXPECT_EQ(stored.UID, "card-uid");
  // From here on the UID counts as the contact's own, which the last case below depends on.
  EXPECT_FALSE(stored.UIDMade);

  // The made UID back from an export is no news.
  TPhoneRec made = Person("Anna", "Smith");
  made.UID = "urn:uuid:made";
  made.UIDMade = true;
  TPhoneRec exported = made;
  // The flag is the one difference between the two records. The UID itself is equal, so the merge
  // reports no change.
  exported.UIDMade = false;
  EXPECT_FALSE(MergeCard(made, exported, kFields));

  // A UID of the contact's own stays.
  TPhoneRec other = card;
  other.UID = "another";
  EXPECT_FALSE(MergeCard(stored, other, kFields));
  EXPECT_EQ(stored.UID, "card-uid");
}

TEST(ContactMerge, TheCardsNamePartsRenameThePerson) {
  TPhoneRec stored = Person("Anna", "Smith");
  stored.UID = "u";
  TPhoneRec card;
  card.UID = "u";
  card.FirstName = "Anna";
  card.LastName = "Miller";
  EXPECT_TRUE(MergeCard(stored, card, kFields));
  EXPECT_EQ(stored.LastName, "Miller");
  TPhoneRec nameless;
  nameless.Note = "x";
  // Empty name parts on a card do not clear the stored ones.
  MergeCard(stored, nameless, kFields);
  EXPECT_EQ(stored.FirstName, "Anna");
  EXPECT_EQ(stored.LastName, "Miller");
}

}  // namespace
}  // namespace linnet
