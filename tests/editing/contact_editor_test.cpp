// The contact editor: the rules of a change of a stored contact, on a phone book the test builds.
#include "editing/contact_editor.h"

#include <gtest/gtest.h>

#include "settings/language.h"
#include "settings/settings.h"
#include "store/packed_fields.h"
#include "store/phone_book.h"
#include "store/schema.h"
#include "tests/editing/recording_host.h"
#include "tests/settings/test_files.h"

namespace linnet {
namespace {

using testing::RecordingHost;
using Texts = std::vector<std::string>;

// Builds a phone book in a temporary folder for each test. The order of the members matters: each
// is constructed from those above it, and they are destroyed in reverse, so the editor goes before
// the book, settings and host it was given.
class ContactEditorTest : public ::testing::Test {
 protected:
  // A contact at `path`; it follows its full name when the path ends in that name.
  int Add(const std::string& path, const std::string& first, const std::string& last) {
    // A refused add fails the test but doesn't stop it, so the ID returned in that case may not
    // name a contact.
    TPhoneRec contact;
    contact.FirstName = first;
    contact.LastName = last;
    TItemProperties item;
    item.Name = path;
    item.Type = kAttrNormal;
    const TAddedItem added = book.AddItem(item, &contact);
    EXPECT_EQ(added.Result, StoreResult::kOk) << path;
    return added.ID;
  }
  // A whole text column.
  bool Set(int id, int column, std::string_view text) {
    return editor.SetText(id, column, kWholeColumn, text);
  }
  // Reads the book directly, so a test sees what was stored and not what the editor claims. The
  // result is used unchecked: the column has to exist for this id.
  std::string Stored(int id, int column) { return book.GetContactColumn(id, column)->Text; }
  std::string Path(int id) { return book.ItemPath(id).value_or("<none>"); }

  testing::PlainEnvironment env;
  testing::TempFolder dir;
  TSettings settings{dir.Path("Linnet.wfx"), TFontDescription{}};
  TLanguage language{settings};
  TPhoneBook book{dir.Path("Linnet.db"), &settings, &language};
  // Keeps two records apart. Take hands over the messages shown so far and empties them, while
  // `asked` lists the renames put to the path model and grows until a test clears it.
  RecordingHost host{book};
  TContactEditor editor{book, settings, language, host};
};

TEST_F(ContactEditorTest, ChangesOnePieceOfAPackedColumnAndKeepsTheOthers) {
  const int anna = Add("\\Anna Smith", "Anna", "Smith");
  // Packed columns hold their pieces between bars: work, home, other and, for phone and e-mail,
  // the preferred value. The preferred value repeats one of the pieces before it.
  book.SetContactText(anna, kColPhone, "111||333|111");
  book.SetContactText(anna, kColEmail, "a@x.org|b@y.org||a@x.org");
  book.SetContactText(anna, kColDepartment, "|Room 5");
  struct Case {
    int column;
    int piece;
    const char* text;
    const char* want;
  } cases[] = {
      {kColPhone, kPieceHome, "222", "111|222|333|111"},
      {kColEmail, kPieceWork, "c@x.org", "c@x.org|b@y.org||"},  // the preferred value is gone
      {kColEmail, kPiecePreferred, "b@y.org", "c@x.org|b@y.org||b@y.org"},
      {kColDepartment, 0, "Sales", "Sales|Room 5"},
      {kColCountry, kPieceOther, "Chile", "||Chile"},
      {kColCountry, kPieceOther, "", ""},
      {kColNote, kWholeColumn, "a|b", "a|b"},  // a plain column has no pieces
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(editor.SetText(anna, c.column, c.piece, c.text)) << c.column << " " << c.text;
    EXPECT_EQ(Stored(anna, c.column), c.want) << c.column << " " << c.text;
  }
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(ContactEditorTest, RefusesWhatCannotBeStored) {
  const int anna = Add("\\Anna Smith", "Anna", "Smith");
  book.SetContactText(anna, kColPhone, "111|222");
  // A bar inside a piece would move the pieces behind it: "1|2" as the work number would make the
  // column "1|2|222", and 2 would be read as the home number.
  EXPECT_FALSE(editor.SetText(anna, kColPhone, kPieceWork, "1|2"));
  EXPECT_EQ(host.Take(), Texts{"The character '|' is not allowed in contact fields."});
  EXPECT_EQ(Stored(anna, kColPhone), "111|222");

  const TAddedItem folder =
      book.AddItem({kNoItem, kRootId, "\\Work", kAttrDirectory, 0, 0}, nullptr);
  // These refusals return false without a message: a folder has no contact columns, kNoItem names
  // nothing, dates and the structure ID are not set as text, and the phone pieces end at 3.
  EXPECT_FALSE(editor.SetText(folder.ID, kColNote, kWholeColumn, "x"));
  EXPECT_FALSE(Set(kNoItem, kColNote, "x"));
  EXPECT_FALSE(Set(anna, kColBirthDay, "x"));
  EXPECT_FALSE(Set(anna, kColStructureId, "7"));
  EXPECT_FALSE(editor.SetText(anna, kColPhone, 4, "x"));
  EXPECT_FALSE(editor.SetDate(folder.ID, kColBirthDay, 30000));
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(ContactEditorTest, SetsAndClearsDates) {
  const int anna = Add("\\Anna Smith", "Anna", "Smith");
  // The half shows that the fraction of a day is kept, and 30000.5 is exact in binary, so
  // comparing for equality is fine. Clearing a date stores null, not a zero that could be taken
  // for a day.
  EXPECT_TRUE(editor.SetDate(anna, kColBirthDay, 30000.5));
  EXPECT_EQ(book.GetContactColumn(anna, kColBirthDay)->Number, 30000.5);
  EXPECT_TRUE(editor.SetDate(anna, kColBirthDay, std::nullopt));
  EXPECT_TRUE(book.GetContactColumn(anna, kColBirthDay)->IsNull);
}

TEST_F(ContactEditorTest, ANamePartRenamesAContactNamedByItsFullName) {
  const int anna = Add("\\Work\\Anna Smith", "Anna", "Smith");
  const int own = Add("\\Work\\My Ben", "Ben", "Stone");  // named by hand
  EXPECT_TRUE(Set(anna, kColLastName, "Jones"));
  EXPECT_EQ(Path(anna), "\\Work\\Anna Jones");
  EXPECT_EQ(host.asked, Texts{"\\Work\\Anna Smith -> \\Work\\Anna Jones"});
  // Each change renames the contact again, from \Work\Anna Jones by way of the first and middle
  // names to prefix, first, middle, last.
  for (int column : {kColFirstName, kColMiddleName, kColPrefix}) {
    EXPECT_TRUE(Set(anna, column, "X"));
  }
  EXPECT_EQ(Path(anna), "\\Work\\X X X Jones");
  // The suffix and the nickname are part of the full name, but never rename.
  EXPECT_TRUE(Set(anna, kColSuffix, "Jr."));
  EXPECT_TRUE(Set(anna, kColNickname, "An"));
  EXPECT_EQ(Path(anna), "\\Work\\X X X Jones");
  // The path still lacks the suffix stored above, yet the contact counts as named by its full
  // name. The next name part to change brings the suffix into the path as well.
  EXPECT_TRUE(Set(anna, kColFirstName, "Y"));
  EXPECT_EQ(Path(anna), "\\Work\\X Y X Jones, Jr.");
  EXPECT_TRUE(Set(own, kColLastName, "Baker"));
  EXPECT_EQ(Path(own), "\\Work\\My Ben");
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(ContactEditorTest, ANameThatCannotBeTakenIsToldAndTheValueStoredAnyway) {
  const int anna = Add("\\Anna Smith", "Anna", "Smith");
  Add("\\Anna Jones", "Other", "Person");
  // The result tells whether the value was stored, not whether the rename worked, so it is true
  // here although the path is taken.
  EXPECT_TRUE(Set(anna, kColLastName, "Jones"));
  EXPECT_EQ(host.Take(),
            Texts{"Cannot copy/rename \"Phonebook:\\Anna Smith\" to "
                  "\"Phonebook:\\Anna Jones\". An item with the same name already exists."});
  EXPECT_EQ(Stored(anna, kColLastName), "Jones");
  EXPECT_EQ(Path(anna), "\\Anna Smith");

  // Names the path model refuses: it tells why itself.
  EXPECT_TRUE(Set(anna, kColLastName, "a/b"));
  EXPECT_EQ(host.Take(), Texts{"refused Anna a/b"});
  // A separator would make the name a path: the path model never sees it.
  EXPECT_TRUE(Set(anna, kColLastName, "A\\B"));
  EXPECT_EQ(host.Take(), Texts{"Cannot copy/rename to \"Anna A\\B\". The new name contains "
                               "characters that are not allowed: \\/|<>\"?:*"});
  EXPECT_EQ(Path(anna), "\\Anna Smith");
  // The last name part that makes up the full name cannot be emptied: the contact keeps its
  // value and its name, silently.
  const int ben = Add("\\Ben", "", "Ben");
  EXPECT_FALSE(Set(ben, kColLastName, ""));
  EXPECT_EQ(Stored(ben, kColLastName), "Ben");
  EXPECT_EQ(Path(ben), "\\Ben");
  EXPECT_TRUE(host.Take().empty());
}

TEST_F(ContactEditorTest, SavesTheWholeContactUnderItsNewName) {
  const int anna = Add("\\Work\\Anna Smith", "Anna", "Smith");
  Add("\\Work\\Ben Stone", "Ben", "Stone");
  TPhoneRec changed;
  ASSERT_TRUE(book.ReadContact(anna, changed, true));
  changed.Post = "Pilot";
  // An empty result means the name was refused and the store not asked, which is why the new post
  // is not stored either. A StoreResult is the store's own answer.
  EXPECT_EQ(editor.SaveContact("\\Work\\Anna Smith.vcf", changed, "Ben Stone"), std::nullopt);
  EXPECT_EQ(host.Take(),
            Texts{"Cannot copy/rename \"\\Work\\Anna Smith.vcf\" to "
                  "\"Phonebook:\\Work\\Ben Stone.vcf\". An item with the same name already "
                  "exists."});
  EXPECT_EQ(Stored(anna, kColPost), "");
  // The contact's present name is not taken by another item, so saving under it works. The path
  // may be given with the .vcf ending, as here, or without it, as below.
  EXPECT_EQ(editor.SaveContact("\\Work\\Anna Smith.vcf", changed, "Anna Smith"), StoreResult::kOk);
  EXPECT_EQ(Stored(anna, kColPost), "Pilot");
  EXPECT_EQ(editor.SaveContact("\\Work\\Anna Smith", changed, "Anna S"), StoreResult::kOk);
  EXPECT_EQ(Path(anna), "\\Work\\Anna S");
  EXPECT_EQ(editor.SaveContact("\\Work\\Anna S", changed, "A:S"), std::nullopt);
  EXPECT_EQ(host.Take(), Texts{"refused A:S"});
  // The contact went meanwhile: the store cannot, and says so.
  EXPECT_EQ(editor.SaveContact("\\Work\\Gone", changed, "Gone"), StoreResult::kNotFound);
  EXPECT_EQ(host.Take(),
            Texts{"Cannot copy/rename \"\\Work\\Gone\" to \"Phonebook:\\Work\\Gone.vcf\"."});
}

TEST_F(ContactEditorTest, ANewFormatRenamesEveryContactThatMayTakeItsName) {
  // Under %F the full name is the first name, so \B and the others follow their names while \Own
  // does not. Under %L, set further down, the last name takes its place.
  settings.Formats.FullName = "%F";
  // The name C is free only once the contact added next has moved to D. A single pass in the order
  // of adding would refuse this one, so a name that is taken at first must be tried again.
  const int b = Add("\\B", "B", "C");  // wants C, which D holds until it is renamed itself
  const int c = Add("\\C", "C", "D");
  const int own = Add("\\Own", "E", "F");  // named by hand
  // This contact and the next both want \Work\Same. The first gets it, the second keeps \Work\H
  // and is counted as refused.
  const int taken1 = Add("\\Work\\G", "G", "Same");
  const int taken2 = Add("\\Work\\H", "H", "Same");
  const int slash = Add("\\I", "I", "a/b");
  // An empty last name makes an empty full name. The contact keeps its path and is not counted, so
  // the 2 in the message stands for taken2 and slash.
  const int nameless = Add("\\J", "J", "");
  settings.Formats.FullName = "%L";
  editor.RenameContactsByFullName();
  EXPECT_EQ(Path(b), "\\C");
  EXPECT_EQ(Path(c), "\\D");
  EXPECT_EQ(Path(own), "\\Own");
  EXPECT_EQ(Path(taken1), "\\Work\\Same");
  EXPECT_EQ(Path(taken2), "\\Work\\H");
  EXPECT_EQ(Path(slash), "\\I");
  EXPECT_EQ(Path(nameless), "\\J");
  // Refusals are counted, not told one by one; the path model was asked quietly.
  EXPECT_EQ(host.Take(), Texts{"2 contact(s) keep their names: the name made by the new full "
                               "name format is taken by another item or not allowed."});
  for (const std::string& question : host.asked) EXPECT_TRUE(question.ends_with(" quiet"));
  host.asked.clear();
  editor.RenameContactsByFullName();  // again: only the two refused ones are asked once more
  // The three renamed contacts already have the names they want, \Own is named by hand and \J has
  // no name to take, which leaves taken2 and slash.
  EXPECT_EQ(host.asked.size(), 2u);
  EXPECT_EQ(host.Take().size(), 1u);
}

TEST_F(ContactEditorTest, SavesDefinitionsAndReloadsThem) {
  // A copy of the book's list. The State of each entry tells SaveFieldDefinitions what to do with
  // it.
  std::vector<TUserFieldProperty> fields = book.UserFields();
  TUserFieldProperty badge;
  badge.State = kFieldNew;
  badge.Name = "Badge";
  badge.vCardAttr = "X-BADGE";
  fields.push_back(badge);
  // Relies on a new book coming with definitions of its own. If the list were empty, the front
  // would be the badge added just above, and the test would mark its own new field as deleted.
  fields.front().State = kFieldDeleted;
  const std::string first = fields.front().Name;
  editor.SaveFieldDefinitions(fields, false);
  ASSERT_NE(book.FindUserField(&TUserFieldProperty::Name, "Badge"), nullptr);
  // The badge went in without an ID, so a positive one shows that the list was read back from the
  // store.
  EXPECT_GT(book.FindUserField(&TUserFieldProperty::Name, "Badge")->ID, 0);
  EXPECT_EQ(book.FindUserField(&TUserFieldProperty::Name, first), nullptr);
  // After the reload no state is left over that would add or delete a field again at the next
  // save.
  for (const TUserFieldProperty& field : book.UserFields()) EXPECT_EQ(field.State, kFieldUnchanged);
}

}  // namespace
}  // namespace linnet
