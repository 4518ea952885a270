// The custom-value dialog: the field choices of a group, text and date values, the silent
// refusal of blank text, the multi-value editor behind "...", and a group without fields.
#include "ui/custom_fields/field_value_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "store/phone_book.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"
#include "ui_fixture.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Texts = std::vector<std::string>;

// The dialog, its input box and its multi-value editor are real objects on one shared toolkit. A
// test scripts each of them by form name, including those that open on top of one another.
class EditUserFieldValueTest : public ::testing::Test, public testing::UiFixture {
 protected:
  EditUserFieldValueTest() {
    input.RegisterTexts(*language);
    multi.RegisterTexts(*language);
    dialog.RegisterTexts(*language);
    // This handler stays registered for the whole test, so each message is recorded and closed
    // with Enter. A test can then prove that a refusal was silent by finding messages empty.
    tk.WhenShown("fmMessage", [this](FormDriver& d) {
      messages.push_back(d.form().MessageText());
      d.PressEnter();
    });
  }

  // Builds the value handed to the dialog. Without a field name PropertyID is -1, which stands for
  // no field chosen yet. A given name must exist in the book, because the lookup result is
  // dereferenced at once.
  TUserFieldValue Value(int group, const std::string& field = "", const std::string& text = "") {
    TUserFieldValue value;
    value.Group = group;
    value.PropertyID =
        field.empty() ? -1 : book.FindUserField(&TUserFieldProperty::Name, field)->ID;
    value.Text = text;
    return value;
  }
  // Execute is modal and returns after the form has closed, so the script has to be registered
  // first. The script must itself end the dialog, by OK, Enter or Escape. The changeable-group
  // argument is left at its default here.
  std::optional<TUserFieldValue> Run(TUserFieldDialogMode mode, const TUserFieldValue& value,
                                     std::function<void(FormDriver&)> act) {
    tk.WhenShownOnce("fmEditUserFieldValue", std::move(act));
    return dialog.Execute(kHostWindow, mode, value);
  }

  // The order of these members matters. Each one takes references to those above it, and the
  // settings and language come from the UiFixture base, which is constructed earlier. Destruction
  // runs in reverse, so no member outlives what it refers to.
  TPhoneBook book{dir.Path("Linnet.db"), settings.get(), language.get()};
  TfmMessage box{tk, *language};
  TfmInputBox input{tk};
  THelpOpener help{tk, *settings, *language, box};
  TfmEditMultiField multi{tk, *language, input, help};
  TfmEditUserFieldValue dialog{tk, *language, book, box, multi, help};
  Texts messages;
};

TEST_F(EditUserFieldValueTest, OffersTheFieldsOfTheGroupWithTheGroupLocked) {
  // The comparison fixes the order as well as the names. The order is not alphabetical, since
  // "Apple Address Book UUID" stands before "Anniversary".
  EXPECT_EQ(dialog.FieldNamesForGroup(kGroupPerson),
            (Texts{"Apple Address Book UUID", "Anniversary", "Assistant", "Manager", "Spouse"}));
  EXPECT_EQ(dialog.FieldNamesForGroup(kGroupHome).size(), 10u);
  // The value carries a group but PropertyID -1, so the dialog has to pick the starting field
  // itself.
  Run(TUserFieldDialogMode::kAdd, Value(kGroupWork), [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Custom field: Add");
    EXPECT_EQ(dialog.cbUserFieldName->Items(), dialog.FieldNamesForGroup(kGroupWork));
    EXPECT_EQ(dialog.cbUserFieldName->ItemIndex(), 0) << "add mode starts on the first field";
    EXPECT_EQ(dialog.cbUserFieldGroup->Text(), "Work");
    EXPECT_TRUE(dialog.cbUserFieldName->Enabled());
    EXPECT_FALSE(dialog.cbUserFieldGroup->Enabled());
    EXPECT_TRUE(dialog.edUserFieldValue->Focused());
    EXPECT_EQ(dialog.lbUserFieldName->Caption(), "Name");
    EXPECT_EQ(dialog.lbUserFieldGroup->Caption(), "Group");
    EXPECT_EQ(dialog.lbUserFieldValue->Caption(), "Value");
    EXPECT_EQ(dialog.btUserFieldValue->Hint(), "Open in special editor");
    EXPECT_EQ(dialog.ClientWidth(), 328);
    EXPECT_EQ(dialog.ClientHeight(), 120);
    d.PressEscape();
  });
}

TEST_F(EditUserFieldValueTest, TextValueIsTrimmedAndBlankTextRefusedSilently) {
  const auto value = Run(TUserFieldDialogMode::kAdd, Value(kGroupPerson), [&](FormDriver& d) {
    d.SelectText("cbUserFieldName", "Assistant");
    // Three spaces trim to nothing, so OK must leave the form open. The same script can then go on
    // and type an acceptable text.
    d.Type("edUserFieldValue", "   ");
    d.Click("btOk");
    EXPECT_TRUE(d.IsShowing());
    d.Type("edUserFieldValue", "  Jane Doe ");
    d.PressEnter();
  });
  // The fixture would have recorded a message box, so an empty list shows that the refusal gave no
  // message.
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(value.has_value());
  // The value went in with PropertyID -1, so this ID can only come from the choice made in the
  // list.
  EXPECT_EQ(value->PropertyID, book.FindUserField(&TUserFieldProperty::Name, "Assistant")->ID);
  EXPECT_EQ(value->Group, kGroupPerson);
  EXPECT_EQ(value->Type, kFieldText);
  EXPECT_EQ(value->Text, "Jane Doe");
  EXPECT_FALSE(value->HasDate);
}

TEST_F(EditUserFieldValueTest, DateFieldUsesThePickerAndIsAlwaysAccepted) {
  // The fraction of the clock value is the time of day. Rounding down leaves the whole day, which
  // is what the picker has to return.
  const double today = std::floor(platform::NowLocal());
  auto value = Run(TUserFieldDialogMode::kAdd, Value(kGroupPerson), [&](FormDriver& d) {
    // Add mode starts on the group's first field, which takes text, so the edit is visible at
    // first. Choosing "Anniversary" swaps in the picker and hides both the edit and its "..."
    // button.
    EXPECT_TRUE(dialog.edUserFieldValue->Visible());
    d.SelectText("cbUserFieldName", "Anniversary");
    EXPECT_TRUE(dialog.dtpUserFieldValue->Visible());
    EXPECT_FALSE(dialog.edUserFieldValue->Visible());
    EXPECT_FALSE(dialog.btUserFieldValue->Visible());
    // The picker has not been touched, yet OK closes the dialog: a date field has no blank state
    // to refuse.
    d.Click("btOk");
  });
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->Type, kFieldDate);
  EXPECT_TRUE(value->HasDate);
  EXPECT_DOUBLE_EQ(value->Date, today) << "the picker starts on today";

  TUserFieldValue stored = Value(kGroupPerson, "Anniversary");
  // The stored date must show up in the picker instead of today's. The script then sets a value
  // one higher, so the result cannot be the input merely passed through.
  stored.Date = 36526;
  stored.HasDate = true;
  value = Run(TUserFieldDialogMode::kEdit, stored, [&](FormDriver& d) {
    EXPECT_EQ(dialog.Caption(), "Custom field: Edit");
    EXPECT_DOUBLE_EQ(dialog.dtpUserFieldValue->Date(), 36526);
    EXPECT_TRUE(dialog.dtpUserFieldValue->Focused());
    d.SetDate("dtpUserFieldValue", 36527);
    d.Click("btOk");
  });
  ASSERT_TRUE(value.has_value());
  EXPECT_DOUBLE_EQ(value->Date, 36527);
}

TEST_F(EditUserFieldValueTest, EditModeShowsTheFieldAndItsText) {
  const auto value =
      Run(TUserFieldDialogMode::kEdit, Value(kGroupHome, "ICQ", "123"), [&](FormDriver& d) {
        EXPECT_EQ(dialog.cbUserFieldName->Text(), "ICQ");
        // The group constant is named Home, but the user sees "Personal".
        EXPECT_EQ(dialog.cbUserFieldGroup->Text(), "Personal");
        EXPECT_EQ(dialog.edUserFieldValue->Text(), "123");
        EXPECT_TRUE(dialog.edUserFieldValue->Focused());
        // Both fields take text, so changing the field must keep the typed "123" and the group
        // while PropertyID moves to the new field.
        d.SelectText("cbUserFieldName", "Skype");
        d.Click("btOk");
      });
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->PropertyID, book.FindUserField(&TUserFieldProperty::Name, "Skype")->ID);
  EXPECT_EQ(value->Text, "123");
  EXPECT_EQ(value->Group, kGroupHome);
}

TEST_F(EditUserFieldValueTest, EllipsisOpensTheMultiValueEditorWithThePagesTypeWord) {
  // Filled inside the editor's script and compared after Execute, when the editor is already
  // closed.
  std::string caption;
  // Three forms nest here: the value dialog opens the multi-value editor, whose add button opens
  // this input box. All the scripts must be in place before Run, because the clicks open the forms
  // while Execute is still running.
  tk.WhenShownOnce("fmInputBox", [](FormDriver& d) {
    d.Type("ledInputText", "456");
    d.Click("btOK");
  });
  tk.WhenShownOnce("fmEditMultiField", [&](FormDriver& d) {
    caption = d.form().Caption();
    // The editor receives the text as a list, here the single item "123". Adding "456" and
    // pressing OK joins the items again with a comma and a space.
    EXPECT_EQ(multi.lbxMultiField->Items(), (Texts{"123"}));
    d.Click("bbtItemAdd");
    d.Click("btOk");
  });
  const auto value =
      Run(TUserFieldDialogMode::kEdit, Value(kGroupWork, "ICQ", "123"), [&](FormDriver& d) {
        d.Click("btUserFieldValue");
        // Click returns once the nested editor has closed, so its result can be checked on the
        // next line.
        EXPECT_EQ(dialog.edUserFieldValue->Text(), "123, 456");
        d.Click("btOk");
      });
  // The caption is made of the field name and the group's word in lower case, so the same field in
  // another group gets another caption.
  EXPECT_EQ(caption, "ICQ (work)");
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->Text, "123, 456");
}

TEST_F(EditUserFieldValueTest, GroupWithoutFieldsIsReportedInsteadOfShown) {
  // The reference matters: erasing through it changes the book that the dialog reads. Only fields
  // with FieldGroup 1 are kept, which leaves nothing to offer for kGroupOther.
  auto& fields = book.UserFields();
  fields.erase(std::remove_if(fields.begin(), fields.end(),
                              [](const TUserFieldProperty& f) { return f.FieldGroup != 1; }),
               fields.end());
  // Execute is called directly because the form is not expected to open, so there is nothing to
  // script.
  EXPECT_EQ(dialog.Execute(kHostWindow, TUserFieldDialogMode::kAdd, Value(kGroupOther)),
            std::nullopt);
  EXPECT_EQ(messages, (Texts{"There are no fields that can be added to this group. Check the page "
                             "\"Custom fields\" in the plugin configuration dialog."}));
  // The message box does appear in this list, so the loop looks for the dialog's own form name
  // instead of expecting an empty list.
  for (const auto& shown : tk.ShownForms()) EXPECT_NE(shown.form, "fmEditUserFieldValue");
}

TEST_F(EditUserFieldValueTest, ChangeableGroupIsChosenInsteadOfTheField) {
  // Run does not pass the last argument of Execute, so this test registers its script itself. With
  // that argument true the two lists swap roles: the field is locked and the group is free.
  tk.WhenShownOnce("fmEditUserFieldValue", [&](FormDriver& d) {
    EXPECT_FALSE(dialog.cbUserFieldName->Enabled());
    EXPECT_TRUE(dialog.cbUserFieldGroup->Enabled());
    d.SelectText("cbUserFieldGroup", "Other");
    d.Click("btOk");
  });
  const auto value =
      dialog.Execute(kHostWindow, TUserFieldDialogMode::kEdit, Value(kGroupWork, "ICQ", "1"), true);
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(value->Group, kGroupOther);
  // Moving the value to another group leaves its field unchanged.
  EXPECT_EQ(value->PropertyID, book.FindUserField(&TUserFieldProperty::Name, "ICQ")->ID);
}

}  // namespace
}  // namespace linnet
