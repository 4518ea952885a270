// The custom-field definition dialog: the "X-" prefix, the required name, duplicates, the
// question before a group change hides stored values, the import's mode, and its texts.
#include "ui/custom_fields/field_definition_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "store/phone_book.h"
#include "tests/editing/recording_host.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Texts = std::vector<std::string>;

// A deliberately partial translation: texts without a key here stay English, so a list can read
// "String", "Datum" once German is applied. The dialog caption joins two of these sections,
// "Benutzerfeld" and "Neu" giving "Benutzerfeld: Neu".
const char kGerman[] =
    "[LangFileInfo]\r\nLangNameEng=German\r\nLangName=Deutsch\r\nLangID=407\r\n"
    "[EditCustomFieldProperties]\r\n1_0=Bezeichnung\r\n1_3_1=Datum\r\n"
    "[EditCustomFieldValue]\r\n0=Benutzerfeld\r\n[Dialog]\r\n9=Neu\r\n";

// Holds one phone book and one dialog that the runs within a test share, so state left by one run
// is visible to the next. Message boxes are answered and recorded automatically, while each run of
// the definition dialog gets its own script.
class EditUserFieldTest : public ::testing::Test, public testing::UiFixture {
 protected:
  EditUserFieldTest() : UiFixture({{"german.lng", kGerman}}) {
    dialog.RegisterTexts(*language);
    // This handler stays registered for the whole test, so a run may raise several boxes. The text
    // is recorded before the click closes the box. Only a question has "btYes"; a plain message is
    // closed with "btOK". `answer_yes` is read when the box appears, so a test can change it
    // between runs.
    tk.WhenShown("fmMessage", [this](FormDriver& d) {
      messages.push_back(d.form().MessageText());
      d.Click(d.form().FindControl("btYes") ? (answer_yes ? "btYes" : "btNo") : "btOK");
    });
  }

  // The field must exist, because the result is dereferenced unchecked. The reference points at
  // the definition found in the book, so tests that edit a field take a copy first.
  const TUserFieldProperty& Field(const std::string& name) {
    return *book.FindUserField(&TUserFieldProperty::Name, name);
  }
  // Returns void because gtest's fatal assertions need that. A failed ASSERT here leaves only this
  // helper, and the calling test goes on.
  void AddContact(const std::string& path, std::vector<TUserFieldValue> work,
                  std::vector<TUserFieldValue> home, std::vector<TUserFieldValue> other) {
    TPhoneRec contact;
    contact.CustomWork = std::move(work);
    contact.CustomHome = std::move(home);
    contact.CustomOther = std::move(other);
    TItemProperties item;
    item.Name = path;
    item.Type = kAttrNormal;
    ASSERT_GT(book.AddItem(item, &contact).ID, 0);
  }
  // A stored value refers to its definition by ID, not by name, so the name is looked up first and
  // must exist in the book.
  TUserFieldValue Text(const std::string& field, const std::string& text) {
    TUserFieldValue value;
    value.PropertyID = book.FindUserField(&TUserFieldProperty::Name, field)->ID;
    value.Text = text;
    return value;
  }

  // Opens the dialog on the phone book's definitions; `act` plays the user.
  std::optional<TUserFieldProperty> Run(TUserFieldDialogMode mode, const TUserFieldProperty& field,
                                        std::function<void(FormDriver&)> act) {
    // The script has to be registered before Execute, which returns only after the dialog has
    // closed. `act` must therefore end with something that closes it: an accepted OK or Enter, or
    // Escape, which yields nullopt. After a refused OK the script still has to press Escape.
    tk.WhenShownOnce("fmEditUserField", std::move(act));
    return dialog.Execute(kHostWindow, mode, field, book.UserFields());
  }

  // The order of these members matters: C++ initialises them as declared, and later ones take
  // references to earlier ones (book, then host, editor, box, help and dialog). The directory,
  // settings, language and toolkit come from the base class and so exist before them.
  TPhoneBook book{dir.Path("Linnet.db"), settings.get(), language.get()};
  testing::RecordingHost host{book};
  TContactEditor editor{book, *settings, *language, host};
  TfmMessage box{tk, *language};
  THelpOpener help{tk, *settings, *language, box};
  TfmEditUserField dialog{tk, *language, editor, box, help};
  // Texts of the message boxes in the order shown. Tests with several runs clear it between them.
  Texts messages;
  bool answer_yes = true;
};

TEST_F(EditUserFieldTest, AddPutsXInFrontOfAPropertyThatLacksItAndTrims) {
  // Trimming comes before the prefix test, and that test ignores case: "  x-pager " becomes
  // "x-pager", not "X-x-pager". An empty property stays empty rather than turning into a bare
  // "X-".
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {{"PAGER", "X-PAGER"}, {"X-PAGER", "X-PAGER"}, {"", ""}, {"  x-pager ", "x-pager"}};
  for (const auto& c : cases) {
    const auto field = Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
      d.Type("ledUserFieldName", "  Pager ");
      d.Type("ledUserFieldVCardAttr", c.typed);
      d.Select("cbUserFieldGroup", 2);  // Work
      d.Select("cbUserFieldType", 1);   // Date
      d.Click("btOk");
    });
    ASSERT_TRUE(field.has_value()) << c.typed;
    EXPECT_EQ(field->Name, "Pager");
    EXPECT_EQ(field->vCardAttr, c.stored) << c.typed;
    EXPECT_EQ(field->FieldGroup, kGroupWork);
    EXPECT_EQ(field->Type, kFieldDate);
  }
  // Also shows that an empty property is accepted without complaint, and that the dialog only
  // returns the definition: the first two cases both give "Pager" with "X-PAGER", and the second
  // is not refused as a duplicate.
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditUserFieldTest, OpensWithTheGivenValuesAndTheDefaultGroupChoices) {
  TUserFieldProperty start;
  start.Name = "Pager";
  start.vCardAttr = "X-PAGER";
  start.FieldGroup = kGroupsWorkHomeOther;
  Run(TUserFieldDialogMode::kAdd, start, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Custom field: Add");
    EXPECT_EQ(dialog.cbUserFieldGroup->Items(),
              (Texts{"Contact person", "Work, Personal, Other", "Work", "Personal", "Other"}));
    // Index 1 is the group given in `start`, so the list follows the field and not its first
    // entry.
    EXPECT_EQ(dialog.cbUserFieldGroup->ItemIndex(), 1);
    EXPECT_EQ(dialog.cbUserFieldType->Items(), (Texts{"String", "Date"}));
    EXPECT_EQ(dialog.cbUserFieldType->ItemIndex(), 0);
    EXPECT_TRUE(dialog.ledUserFieldName->Focused());
    // The whole name is selected on opening, so typing replaces it.
    EXPECT_EQ(dialog.ledUserFieldName->SelText(), "Pager");
    EXPECT_EQ(dialog.ledUserFieldVCardAttr->Text(), "X-PAGER");
    EXPECT_TRUE(dialog.cbUserFieldType->Enabled());
    EXPECT_TRUE(dialog.ledUserFieldVCardAttr->Enabled());
    EXPECT_FALSE(dialog.pnUserFieldMessage->Visible());
    // Without a message the field panel moves up to the top edge; the import test checks the other
    // layout.
    EXPECT_EQ(dialog.pnUserField->Top(), 0);
    EXPECT_EQ(dialog.ClientWidth(), 330);
    // No empty band: the buttons come 12 pixels below the lists and end the dialog.
    EXPECT_EQ(dialog.btOk->Top(), dialog.cbUserFieldGroup->Bottom() + 12);
    EXPECT_EQ(dialog.ClientHeight(), dialog.btOk->Bottom());
    EXPECT_EQ(dialog.MessageText(), "");
    d.PressEscape();
  });
}

TEST_F(EditUserFieldTest, EmptyNameIsRefusedWithMessage32) {
  const auto field = Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
    // Blanks alone count as an empty name, since the name is trimmed before it is checked.
    d.Type("ledUserFieldName", "   ");
    d.Type("ledUserFieldVCardAttr", "X-PAGER");
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    EXPECT_TRUE(dialog.ledUserFieldName->Focused());
    d.PressEscape();
  });
  EXPECT_EQ(field, std::nullopt);
  EXPECT_EQ(messages,
            (Texts{"Property \"Name\" is required to create a custom field. Enter the property."}));
}

TEST_F(EditUserFieldTest, NameOrPropertyOfAnotherFieldIsRefusedWithMessage31) {
  const std::string by_name =
      "A custom field with the same \"Name\" already exists. Enter a different value.";
  const std::string by_property =
      "A custom field with the same \"vCard-property\" already exists. Enter a different value.";
  // Both checks run even if the first one fails: the last row gets two messages, name first and
  // property second. In the fourth row "ICQ" is compared as "X-ICQ", which is already taken.
  const struct {
    std::string name, attr;
    Texts want;
  } cases[] = {
      {"ICQ", "X-PAGER", {by_name}},
      {"Pager", "X-ICQ", {by_property}},
      {"Pager", "x-icq", {by_property}},  // property names do not depend on case
      {"Pager", "ICQ", {by_property}},    // after the prefix is added
      {"ICQ", "X-ICQ", {by_name, by_property}},
  };
  for (const auto& c : cases) {
    messages.clear();
    const auto field = Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
      d.Type("ledUserFieldName", c.name);
      d.Type("ledUserFieldVCardAttr", c.attr);
      d.Click("btOk");
      EXPECT_TRUE(d.IsShowing());
      d.PressEscape();
    });
    EXPECT_EQ(field, std::nullopt);
    EXPECT_EQ(messages, c.want) << c.name << " " << c.attr;
  }
}

TEST_F(EditUserFieldTest, EditingKeepsItsOwnNameAndPropertyAndItsType) {
  // A copy, so the ID can be compared later with what the dialog returns.
  const TUserFieldProperty icq = Field("ICQ");
  const auto field = Run(TUserFieldDialogMode::kEdit, icq, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Custom field: Edit");
    EXPECT_FALSE(dialog.cbUserFieldType->Enabled());
    EXPECT_FALSE(dialog.lbUserFieldType->Enabled());
    // "x-icq" equals the field's own "X-ICQ" when case is ignored, so this passes only because a
    // field is not compared with itself. The new spelling is kept as typed.
    d.Type("ledUserFieldVCardAttr", "x-icq");
    d.PressEnter();
  });
  ASSERT_TRUE(field.has_value());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(field->ID, icq.ID);
  EXPECT_EQ(field->Name, "ICQ");
  EXPECT_EQ(field->vCardAttr, "x-icq");
  EXPECT_EQ(field->FieldGroup, kGroupsWorkHomeOther);
  EXPECT_EQ(field->Type, kFieldText);
}

TEST_F(EditUserFieldTest, GroupChangeThatHidesStoredValuesAsksWithTheirNumber) {
  // Skype now has one value under Work, two under Personal and one under Other. Moving to Work
  // hides 2 + 1 = 3, and moving to Other hides 1 + 2 = 3.
  AddContact("\\Anna", {Text("Skype", "anna.work")}, {Text("Skype", "anna.home")}, {});
  AddContact("\\Bob", {}, {Text("Skype", "bob.home")}, {Text("Skype", "bob.other")});
  const TUserFieldProperty skype = Field("Skype");
  auto change_to = [&](int index) {
    return Run(TUserFieldDialogMode::kEdit, skype, [&](FormDriver& d) {
      d.Select("cbUserFieldGroup", index);
      d.Click("btOk");
      // After Yes the dialog has already closed. After No it is still open and needs Escape, or
      // Execute would not return.
      if (d.IsShowing()) d.PressEscape();
    });
  };

  answer_yes = false;
  EXPECT_EQ(change_to(2), std::nullopt) << "No keeps the dialog open";
  // Work keeps its value; those of Personal and Other (3) would be hidden.
  EXPECT_EQ(messages, (Texts{"Moving this custom field from the group \"Work, Personal, Other\" "
                             "to \"Work\" hides 3 value(s) already entered in contacts. "
                             "Continue?"}));
  answer_yes = true;
  messages.clear();
  const auto field = change_to(4);  // Other: hides work and home
  ASSERT_TRUE(field.has_value());
  EXPECT_EQ(field->FieldGroup, kGroupOther);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("hides 3 value(s)"), std::string::npos);

  // Nothing is hidden: no question.
  messages.clear();
  // Index 1 is the group the field already has, so nothing moves.
  EXPECT_EQ(change_to(1)->FieldGroup, kGroupsWorkHomeOther);
  // No contact in this test has an AIM value, so narrowing its group raises no question.
  TUserFieldProperty aim = Field("AIM");
  EXPECT_EQ(Run(TUserFieldDialogMode::kEdit, aim,
                [](FormDriver& d) {
                  d.Select("cbUserFieldGroup", 2);
                  d.Click("btOk");
                })
                ->FieldGroup,
            kGroupWork);
  // Only this local copy says Work. Going from Work to all three groups widens the field, so the
  // stored Skype values stay visible.
  TUserFieldProperty work_only = skype;
  work_only.FieldGroup = kGroupWork;
  EXPECT_EQ(Run(TUserFieldDialogMode::kEdit, work_only,
                [](FormDriver& d) {
                  d.Select("cbUserFieldGroup", 1);
                  d.Click("btOk");
                })
                ->FieldGroup,
            kGroupsWorkHomeOther);
  EXPECT_TRUE(messages.empty());
}

TEST_F(EditUserFieldTest, ImportFixesThePropertyAndShowsTheMessageAboveTheFields) {
  TUserFieldProperty proposal;
  proposal.Name = "X-PAGER";
  proposal.vCardAttr = "X-PAGER";
  proposal.FieldGroup = kGroupsWorkHomeOther;
  proposal.Type = kFieldDate;
  const std::string message =
      "The imported contact has a field that the phone book does not know yet, with the value "
      "\"19990101\".\nPress OK to define the field.";
  // Registered directly rather than through Run, because the import enters by DefineField and not
  // by Execute.
  tk.WhenShownOnce("fmEditUserField", [&](FormDriver& d) {
    EXPECT_TRUE(dialog.pnUserFieldMessage->Visible());
    EXPECT_EQ(dialog.lbUserFieldMessage->Caption(), message);
    EXPECT_EQ(dialog.MessageText(), message);  // what the host emulator reports
    EXPECT_EQ(dialog.pnUserField->Top(), dialog.pnUserFieldMessage->Bottom() + 8);
    EXPECT_EQ(dialog.ClientHeight(), dialog.pnUserField->Bottom());
    EXPECT_FALSE(dialog.ledUserFieldVCardAttr->Enabled());
    // The driver refuses to type into a disabled control, as a user could not either.
    EXPECT_THROW(d.Type("ledUserFieldVCardAttr", "X-OTHER"), kit::DriverError);
    // The list holds just the groups passed to DefineField, so indexes differ from the
    // configuration dialog: all three groups together are 0 here and 1 there.
    EXPECT_EQ(dialog.cbUserFieldGroup->Items(), (Texts{"Work, Personal, Other", "Work"}));
    EXPECT_EQ(dialog.cbUserFieldGroup->ItemIndex(), 0);
    EXPECT_EQ(dialog.cbUserFieldType->ItemIndex(), 1);
    EXPECT_EQ(dialog.OwnerWindow(), kHostWindow);
    // DefineField is given no list of fields, yet the duplicate check still applies.
    d.Type("ledUserFieldName", "ICQ");  // taken in the phone book
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    d.Type("ledUserFieldName", "Pager");
    d.Click("btOk");
  });
  // DefineField has no window parameter, unlike Execute, so the owner is set beforehand.
  dialog.SetOwnerWindow(kHostWindow);
  const auto field = dialog.DefineField(proposal, {kGroupsWorkHomeOther, kGroupWork}, message);
  ASSERT_TRUE(field.has_value());
  EXPECT_EQ(field->Name, "Pager");
  EXPECT_EQ(field->vCardAttr, "X-PAGER");
  EXPECT_EQ(field->FieldGroup, kGroupsWorkHomeOther);
  EXPECT_EQ(field->Type, kFieldDate);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"Name\""), std::string::npos);

  // The next use from the configuration dialog shows no message panel.
  Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
    EXPECT_FALSE(dialog.pnUserFieldMessage->Visible());
    EXPECT_TRUE(dialog.ledUserFieldVCardAttr->Enabled());
    d.PressEscape();
  });
}

// The import's question has two more buttons, a row below OK and Cancel: "Define all" checks
// and confirms like OK, "Skip all" cancels; both answer for the import's later properties too.
// The configuration dialog shows neither.
TEST_F(EditUserFieldTest, ImportOffersAnswersForAllBelowTheButtons) {
  TUserFieldProperty proposal;
  proposal.Name = "X-PAGER";
  proposal.vCardAttr = "X-PAGER";
  proposal.FieldGroup = kGroupsWorkHomeOther;
  // `defined` tells whether a field comes back, `for_all` whether the answer also covers later
  // properties. The two are independent, and the four buttons give the four combinations.
  struct Case {
    std::string button;
    bool defined;
    bool for_all;
  } cases[] = {{"btOk", true, false},
               {"btDefineAll", true, true},
               {"btSkipAll", false, true},
               {"btCancel", false, false}};
  for (const Case& c : cases) {
    tk.WhenShownOnce("fmEditUserField", [&](FormDriver& d) {
      EXPECT_TRUE(dialog.btDefineAll->Visible());
      EXPECT_TRUE(dialog.btSkipAll->Visible());
      EXPECT_EQ(dialog.btDefineAll->Left(), dialog.btOk->Left());
      EXPECT_EQ(dialog.btSkipAll->Left(), dialog.btCancel->Left());
      EXPECT_EQ(dialog.btDefineAll->Top(), dialog.btOk->Bottom() + 8);
      EXPECT_EQ(dialog.btDefineAll->Width(), dialog.btOk->Width());
      EXPECT_EQ(dialog.pnUserField->Height(), dialog.btDefineAll->Bottom());
      EXPECT_EQ(dialog.ClientHeight(), dialog.pnUserField->Bottom());
      if (c.button == "btDefineAll") {
        d.Type("ledUserFieldName", "ICQ");  // taken: refused as OK refuses it
        d.Click("btDefineAll");
        EXPECT_TRUE(d.IsShowing());
        d.Type("ledUserFieldName", "Pager");
      }
      d.Click(c.button);
    });
    // Starts as the opposite of the expected value, so the check passes only if the dialog writes
    // the flag itself, for false as well as true and also when cancelled.
    bool for_all = !c.for_all;
    const auto field = dialog.DefineField(proposal, {kGroupsWorkHomeOther}, "a message", &for_all);
    EXPECT_EQ(field.has_value(), c.defined) << c.button;
    EXPECT_EQ(for_all, c.for_all) << c.button;
  }
  // The same dialog object served the import just before, so this checks that the second button
  // row is hidden again and the panel shrinks to end at OK.
  Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
    EXPECT_FALSE(dialog.btDefineAll->Visible());
    EXPECT_FALSE(dialog.btSkipAll->Visible());
    EXPECT_EQ(dialog.pnUserField->Height(), dialog.btOk->Bottom());
    d.PressEscape();
  });
  EXPECT_EQ(dialog.btDefineAll->Caption(), "Define all");
  EXPECT_EQ(dialog.btSkipAll->Caption(), "Skip all");
}

TEST_F(EditUserFieldTest, EscapeInAnEditCancelsAndFlushesTheKeys) {
  // Compared as a difference, so flushes made earlier do not matter: cancelling must add exactly
  // one.
  const int flushed = tk.headless().FlushCount();
  EXPECT_EQ(Run(TUserFieldDialogMode::kAdd, {},
                [](FormDriver& d) {
                  d.Type("ledUserFieldName", "Pager");
                  d.PressEscape();
                }),
            std::nullopt);
  EXPECT_EQ(tk.headless().FlushCount(), flushed + 1);
}

TEST_F(EditUserFieldTest, TextsFollowTheLanguage) {
  EXPECT_EQ(dialog.ledUserFieldName->EditLabel().Caption(), "Name");
  EXPECT_EQ(dialog.ledUserFieldVCardAttr->EditLabel().Caption(), "vCard-property");
  EXPECT_EQ(dialog.lbUserFieldGroup->Caption(), "Group");
  EXPECT_EQ(dialog.lbUserFieldType->Caption(), "Type");
  EXPECT_EQ(dialog.btHelp->Caption(), "Help");
  // The display name combines LangNameEng and LangName from the language file. The captions change
  // at once, without the dialog being opened again.
  language->ApplyDisplayName("German (Deutsch)");
  EXPECT_EQ(dialog.ledUserFieldName->EditLabel().Caption(), "Bezeichnung");
  EXPECT_EQ(dialog.cbUserFieldType->Items(), (Texts{"String", "Datum"}));
  EXPECT_EQ(UserFieldDialogCaption(*language, TUserFieldDialogMode::kAdd), "Benutzerfeld: Neu");
  Run(TUserFieldDialogMode::kAdd, {}, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Benutzerfeld: Neu");
    d.Type("ledUserFieldName", "");
    d.Click("btOk");
    d.PressEscape();
  });
  // The sentence has no entry in the German file and stays English, while the property name inside
  // it is taken from the translated label text.
  EXPECT_EQ(
      messages,
      (Texts{
          "Property \"Bezeichnung\" is required to create a custom field. Enter the property."}));
}

}  // namespace
}  // namespace linnet
