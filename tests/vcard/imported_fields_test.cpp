/*
 * Runs PrepareImportedContact on hand-filled contacts and checks where each imported property
 * lands, what the user was asked on the way and which fields the phone book gained. A test fills
 * XWork, XHome or XOther, scripts the user's replies in questions_, runs the import and then reads
 * the CustomWork, CustomHome, CustomOther and CustomPerson lists. Replies must be set before the
 * import runs, because the same object answers the questions and records them. Where limits or
 * answers must outlast one contact, the test passes its own TUnknownFields, which lives as long as
 * the import it stands for.
 */
#include "vcard/imported_fields.h"

#include <gtest/gtest.h>

#include "base/ole_date.h"
#include "book_fixture.h"

namespace linnet {
namespace {

using Answer = TImportQuestions::TAnswer;

// GoogleTest builds a new fixture object for each TEST_F, so no scripted reply or recorded
// question passes from one test to the next. Inside a test nothing is reset by itself; the loops
// below clear what they reuse.
class ImportedFieldsTest : public ::testing::Test, protected testing::BookFixture {
 protected:
  // Takes the overload without TUnknownFields, so a test that imports several cards as one import
  // can't use this helper and calls PrepareImportedContact itself.
  void Prepare(TPhoneRec& record) {
    PrepareImportedContact(record, book(), language(), questions_);
  }
  // "field id: text" of each value of a list, or "field id: date" for dates.
  static std::vector<std::string> Values(const std::vector<TUserFieldValue>& list) {
    std::vector<std::string> out;
    for (const TUserFieldValue& v : list)
      out.push_back(std::to_string(v.PropertyID) + ": " +
                    (v.Type == kFieldDate ? FormatIsoDate(v.Date) : v.Text));
    return out;
  }
  using Strings = std::vector<std::string>;

  testing::ScriptedQuestions questions_;
};

TEST_F(ImportedFieldsTest, PutsValuesOfKnownFieldsIntoTheirGroupsWithoutAsking) {
  const int skype = FieldId("X-SKYPE"), assistant = FieldId("X-ASSISTANT");
  const int anniversary = FieldId("X-ANNIVERSARY");
  TPhoneRec r;
  r.XWork = {{"X-SKYPE", "anna.w"}};
  r.XHome = {{"X-SKYPE", "anna.h"}};
  // X-ASSISTANT in XOther moves to the contact person group silently, while the same property in
  // XWork brings up a question, as a later test shows.
  r.XOther = {{"X-SKYPE", "anna.o"}, {"X-ASSISTANT", "Bob"}, {"X-ANNIVERSARY", "2001-06-02"}};
  Prepare(r);
  EXPECT_TRUE(questions_.questions_asked.empty());
  EXPECT_TRUE(questions_.definitions_asked.empty());
  EXPECT_EQ(Values(r.CustomWork), Strings{std::to_string(skype) + ": anna.w"});
  EXPECT_EQ(Values(r.CustomHome), Strings{std::to_string(skype) + ": anna.h"});
  EXPECT_EQ(Values(r.CustomOther), Strings{std::to_string(skype) + ": anna.o"});
  // The anniversary is expected first although the card lists the assistant first. The extra
  // parentheses keep the macro from taking the comma between the braces as the end of an argument.
  EXPECT_EQ(Values(r.CustomPerson), (Strings{std::to_string(anniversary) + ": 2001-06-02",
                                             std::to_string(assistant) + ": Bob"}));
  // Values() picks the date form by Type alone, so HasDate needs a check of its own.
  EXPECT_TRUE(r.CustomPerson[0].HasDate);
  EXPECT_EQ(r.CustomPerson[1].Group, kGroupPerson);
}

TEST_F(ImportedFieldsTest, JoinsASecondValueOfAFieldInTheSameGroup) {
  TPhoneRec r;
  // A value the contact already holds before the import. The imported one must be appended to its
  // text with a comma, not replace it or become a second entry with the same PropertyID.
  TUserFieldValue held;
  held.PropertyID = FieldId("X-SKYPE");
  held.Text = "first";
  r.CustomOther = {held};
  r.XOther = {{"X-SKYPE", "second"}};
  Prepare(r);
  ASSERT_EQ(r.CustomOther.size(), 1u);
  EXPECT_EQ(r.CustomOther[0].Text, "first, second");
}

TEST_F(ImportedFieldsTest, AsksBeforeMovingAValueIntoTheContactPersonGroup) {
  struct Case {
    Answer answer;
    // Yes moves the value to the contact person group (1, 0), Ignore drops it (0, 0), and closing
    // the question leaves it in the Work group it came from (0, 1).
    size_t person, work;
  } cases[] = {{Answer::kYes, 1, 0}, {Answer::kIgnore, 0, 0}, {Answer::kClosed, 0, 1}};
  for (const auto& c : cases) {
    // Clears the questions recorded in the previous round as well as its answers; otherwise the
    // second case would count two questions instead of one.
    questions_ = {};
    questions_.answers = {c.answer};
    TPhoneRec r;
    r.XWork = {{"X-ASSISTANT", "Bob"}};
    Prepare(r);
    ASSERT_EQ(questions_.questions_asked.size(), 1u);
    EXPECT_EQ(questions_.questions_asked[0].key, TMessage::kImportedGroupPerson);
    EXPECT_EQ(questions_.questions_asked[0].text,
              "The imported field \"Assistant (X-ASSISTANT)\" with the value \"Bob\" belongs to "
              "the group \"Work\".\nThe plugin's configuration allows this field only in the "
              "group \"Contact person\".\nImport the value into the group \"Contact person\"?");
    EXPECT_EQ(r.CustomPerson.size(), c.person);
    EXPECT_EQ(r.CustomWork.size(), c.work);
  }
}

TEST_F(ImportedFieldsTest, WidensAFieldsGroupsWhenTheUserAgrees) {
  // The field is allowed in Work only, so the value in XHome can't be stored until the field's
  // groups are widened.
  const int desk = AddField("Desk", "X-DESK", kGroupWork, kFieldText);
  questions_.answers = {Answer::kYes};
  TPhoneRec r;
  r.XHome = {{"X-DESK", "12"}};
  Prepare(r);
  ASSERT_EQ(questions_.questions_asked.size(), 1u);
  EXPECT_EQ(questions_.questions_asked[0].key, TMessage::kImportedGroupChange);
  EXPECT_EQ(questions_.questions_asked[0].text,
            "The imported field \"Desk (X-DESK)\" with the value \"12\" belongs to the group "
            "\"Personal\".\nThe plugin's configuration allows this field only in the group "
            "\"Work\".\nChange the group to \"Work, Personal, Other\" and continue?");
  // Looks the field up again after the import, by its ID, so that the check sees the definition
  // the book holds now. The new groups cover Other too, though only Personal was needed.
  EXPECT_EQ(book().FindUserField(&TUserFieldProperty::ID, desk)->FieldGroup,
            kGroupsWorkHomeOther);  // saved and reloaded
  EXPECT_EQ(Values(r.CustomHome), Strings{std::to_string(desk) + ": 12"});
}

TEST_F(ImportedFieldsTest, AbortDropsTheRestOfTheGroup) {
  AddField("Desk", "X-DESK", kGroupWork, kFieldText);
  AddField("Room", "X-ROOM", kGroupWork, kFieldText);
  questions_.answers = {Answer::kAbort};
  TPhoneRec r;
  // Abort at X-DESK must also drop X-ROOM without a second question, although X-ROOM has the same
  // group conflict. X-SKYPE sits in another group and is still imported.
  r.XHome = {{"X-DESK", "12"}, {"X-ROOM", "3"}};
  r.XOther = {{"X-SKYPE", "anna"}};
  Prepare(r);
  EXPECT_EQ(questions_.questions_asked.size(), 1u);
  EXPECT_TRUE(r.CustomHome.empty());
  EXPECT_EQ(r.CustomOther.size(), 1u);  // the next group goes on
}

TEST_F(ImportedFieldsTest, OffersTheFieldDialogForAnUnknownProperty) {
  // Stands in for a user who edits the proposal before pressing OK. What it returns, not the
  // proposal, is what the book must store, hence the check for the name "Foo" below.
  questions_.define = [](const TUserFieldProperty& proposal) {
    TUserFieldProperty field = proposal;
    field.Name = "Foo";
    field.FieldGroup = kGroupOther;
    return std::optional<TUserFieldProperty>(field);
  };
  TPhoneRec r;
  r.XOther = {{"X-FOO", "bar"}, {"X-WHEN", "20010602"}};
  Prepare(r);
  ASSERT_EQ(questions_.definitions_asked.size(), 2u);
  const auto& foo = questions_.definitions_asked[0];
  EXPECT_EQ(foo.proposal.Name, "X-FOO");
  EXPECT_EQ(foo.proposal.vCardAttr, "X-FOO");
  EXPECT_EQ(foo.proposal.FieldGroup, kGroupsWorkHomeOther);
  EXPECT_EQ(foo.proposal.Type, kFieldText);
  // The choice of groups depends on where the value came from: a property in XOther may also go to
  // the contact person group, while one in XWork is offered the three groups together or Work
  // alone.
  EXPECT_EQ(foo.groups, (std::vector<int>{kGroupPerson, kGroupsWorkHomeOther, kGroupOther}));
  EXPECT_EQ(foo.message,
            "The imported contact has a field that the phone book does not know yet, with the "
            "value \"bar\".\nPress OK to define the field.");
  // The proposed type follows from the value: "20010602" is proposed as a date and later reads
  // back as 2001-06-02, while "bar" is proposed as text.
  EXPECT_EQ(questions_.definitions_asked[1].proposal.Type, kFieldDate);

  const int id = book().FindUserField(&TUserFieldProperty::vCardAttr, "X-FOO")->ID;
  ASSERT_NE(id, -1);
  EXPECT_EQ(book().FindUserField(&TUserFieldProperty::ID, id)->Name, "Foo");
  EXPECT_EQ(Values(r.CustomOther), (Strings{std::to_string(id) + ": bar",
                                            std::to_string(FieldId("X-WHEN")) + ": 2001-06-02"}));
}

// No define callback is set, and the test relies on that counting as Cancel. The book must gain no
// field and the contact no value.
TEST_F(ImportedFieldsTest, CancelInTheFieldDialogDropsTheValue) {
  const size_t fields = book().UserFields().size();
  TPhoneRec r;
  r.XWork = {{"X-FOO", "bar"}};
  Prepare(r);
  ASSERT_EQ(questions_.definitions_asked.size(), 1u);
  EXPECT_EQ(questions_.definitions_asked[0].groups,
            (std::vector<int>{kGroupsWorkHomeOther, kGroupWork}));
  EXPECT_EQ(book().UserFields().size(), fields);
  EXPECT_TRUE(r.CustomWork.empty());
}

TEST_F(ImportedFieldsTest, MatchesPropertyNamesWithoutRegardToCase) {
  // The difference in case is between the attribute stored with the field, "x-Desk", and the name
  // in the card, "X-DESK". A match that regarded case would open the field dialog.
  const int id = AddField("Desk", "x-Desk", kGroupsWorkHomeOther, kFieldText);
  TPhoneRec r;
  r.XWork = {{"X-DESK", "12"}};
  Prepare(r);
  EXPECT_TRUE(questions_.definitions_asked.empty());
  EXPECT_EQ(Values(r.CustomWork), Strings{std::to_string(id) + ": 12"});
}

// "Define all" and "Skip all" hold for every later unknown property of the import, in this card
// and the next ones: no more questions.
TEST_F(ImportedFieldsTest, AnswersForAllHoldForTheRestOfTheImport) {
  using Scope = TImportQuestions::TFieldScope;
  const size_t fields = book().UserFields().size();
  // The define round comes first and adds nine fields; the skip round must add none, so the total
  // after both is still fields + 9.
  for (const bool define : {true, false}) {
    SCOPED_TRACE(define ? "Define all" : "Skip all");
    questions_.definitions_asked.clear();
    questions_.define_scope = Scope::kAll;
    questions_.define = [define](const TUserFieldProperty& proposal) {
      // Together with Scope::kAll, a returned field means "Define all" and nullopt means "Skip
      // all".
      return define ? std::optional<TUserFieldProperty>(proposal) : std::nullopt;
    };
    // Each round needs names of its own: with the same prefix the skip round would find the fields
    // defined just before and have nothing to skip.
    const std::string prefix = define ? "X-D" : "X-S";
    // Declared inside the loop, so a new import starts with each round, and passed to all three
    // cards, which is how the first answer reaches the later ones.
    TUnknownFields unknown;
    std::vector<TPhoneRec> cards(3);
    for (size_t i = 0; i < cards.size(); ++i) {
      cards[i].XOther = {{prefix + std::to_string(i) + "A", "a"},
                         {prefix + std::to_string(i) + "B", "20010602"}};
      cards[i].XWork = {{prefix + std::to_string(i) + "W", "w"}};
      PrepareImportedContact(cards[i], book(), language(), questions_, unknown);
    }
    EXPECT_EQ(questions_.definitions_asked.size(), 1u);
    EXPECT_EQ(unknown.Mode,
              define ? TUnknownFields::TMode::kDefineAll : TUnknownFields::TMode::kSkipAll);
    // Three cards with three new properties each, two in XOther and one in XWork, make nine
    // definitions from a single question.
    EXPECT_EQ(unknown.Defined, define ? 9u : 0u);
    for (const TPhoneRec& card : cards) {
      EXPECT_EQ(card.CustomOther.size(), define ? 2u : 0u);
      EXPECT_EQ(card.CustomWork.size(), define ? 1u : 0u);
    }
  }
  EXPECT_EQ(book().UserFields().size(), fields + 9);
  const TUserFieldProperty* date = book().FindUserField(&TUserFieldProperty::vCardAttr, "X-D2B");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->Name, "X-D2B");
  EXPECT_EQ(date->Type, kFieldDate) << "as proposed";
  EXPECT_EQ(date->FieldGroup, kGroupsWorkHomeOther);
  EXPECT_EQ(book().FindUserField(&TUserFieldProperty::vCardAttr, "X-S0A"), nullptr);
}

// After "Define all" a property whose name another field has is still asked about: the dialog
// makes the user choose another name.
TEST_F(ImportedFieldsTest, DefineAllStillAsksWhereTheNameIsTaken) {
  // "X-TAKEN" is this field's name but not its vCard attribute. The property X-TAKEN is therefore
  // unknown, and yet the name proposed for it is already in use.
  AddField("X-TAKEN", "X-ELSEWHERE", kGroupsWorkHomeOther, kFieldText);
  questions_.define_scope = TImportQuestions::TFieldScope::kAll;
  questions_.define = [](const TUserFieldProperty& proposal) {
    TUserFieldProperty field = proposal;
    if (field.Name == "X-TAKEN") field.Name = "Taken too";
    return std::optional<TUserFieldProperty>(field);
  };
  TUnknownFields unknown;
  TPhoneRec r;
  // X-FIRST gets the question that sets "Define all"; only the clash of names can then cause the
  // second one.
  r.XOther = {{"X-FIRST", "1"}, {"X-TAKEN", "2"}};
  PrepareImportedContact(r, book(), language(), questions_, unknown);
  ASSERT_EQ(questions_.definitions_asked.size(), 2u);
  EXPECT_EQ(questions_.definitions_asked[1].proposal.Name, "X-TAKEN");
  EXPECT_EQ(book().FindUserField(&TUserFieldProperty::vCardAttr, "X-TAKEN")->Name, "Taken too");
}

// One import defines at most kMaxFieldsPerImport fields, asked or not; the properties after
// them are counted by name and asked about no more.
TEST_F(ImportedFieldsTest, AnImportDefinesAtMostItsCapOfFields) {
  for (const auto scope :
       {TImportQuestions::TFieldScope::kThis, TImportQuestions::TFieldScope::kAll}) {
    questions_.definitions_asked.clear();
    questions_.define_scope = scope;
    questions_.define = [](const TUserFieldProperty& proposal) {
      return std::optional<TUserFieldProperty>(proposal);
    };
    const std::string prefix = scope == TImportQuestions::TFieldScope::kAll ? "X-ALL" : "X-ONE";
    TUnknownFields unknown;
    for (int card = 0; card < 3; ++card) {
      TPhoneRec r;
      // Steps of 40 with 50 names a card make the cards overlap: 0 to 49, 40 to 89, 80 to 129. New
      // fields per card are 50, 40 and 10, which reaches the cap of 100 within the third card.
      for (int i = 0; i < 50; ++i) r.XOther[prefix + std::to_string(card * 40 + i)] = "v";
      PrepareImportedContact(r, book(), language(), questions_, unknown);
    }
    // 130 names: 100 defined, 30 left out (10 of each later card's names were defined before).
    EXPECT_EQ(unknown.Defined, kMaxFieldsPerImport) << prefix;
    EXPECT_EQ(unknown.OverCap.size(), 30u) << prefix;
    // With kThis each defined field costs one question, so the count stops at the cap and the 30
    // names beyond it add none.
    EXPECT_EQ(questions_.definitions_asked.size(),
              scope == TImportQuestions::TFieldScope::kAll ? 1u : kMaxFieldsPerImport)
        << prefix;
  }
}

}  // namespace
}  // namespace linnet
