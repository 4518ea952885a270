// The custom-field lists of the edit-contact dialog: values shown per group, added in field
// order, merged, replaced after a question, edited into another field, deleted, hidden values
// kept, the expand button's state and glyph.
#include "ui/edit_contact/custom_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/date_format.h"
#include "store/phone_book.h"
#include "tests/ui/ui_fixture.h"
#include "ui/custom_fields/field_value_dialog.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/input_box.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"
#include "ui/edit_contact/edit_contact_dialog.h"

namespace linnet {
namespace {

using kit::FormDriver;
using Texts = std::vector<std::string>;

// The members below are built after the UiFixture base, so they can take `dir`, `settings`,
// `language` and `tk` from it.
class CustomListTest : public ::testing::Test, public testing::UiFixture {
 protected:
  // Messages are answered here for the whole test. The handler reads `answer` when a message
  // appears, not when it is registered, so a test can change the reply between two clicks. The
  // text is recorded before the click that answers the message.
  CustomListTest() {
    values.RegisterTexts(*language);
    dialog.RegisterTexts(*language);
    tk.WhenShown("fmMessage", [this](FormDriver& d) {
      messages.push_back(d.form().MessageText());
      d.Click(answer);
    });
  }

  // `field` must name a field the book already has, because the lookup result is dereferenced at
  // once. The tests add no fields themselves and rely on those a new book holds.
  TUserFieldValue Text(const std::string& field, int group, const std::string& text) {
    TUserFieldValue value;
    value.PropertyID = book.FindUserField(&TUserFieldProperty::Name, field)->ID;
    value.Group = group;
    value.Text = text;
    return value;
  }
  // Starts from a text value with empty text, then sets type, date and HasDate together, so the
  // value counts as a filled date.
  TUserFieldValue Date(const std::string& field, int group, double date) {
    TUserFieldValue value = Text(field, group, "");
    value.Type = kFieldDate;
    value.Date = date;
    value.HasDate = true;
    return value;
  }
  // Edits `contact` in the dialog, plays `act`, presses OK (when still open) and returns the
  // result.
  kit::ModalResult Edit(const TPhoneRec& contact, std::function<void(FormDriver&)> act) {
    // ShowModal returns only when the dialog has closed, so the contact is loaded and the handler
    // registered before it. `act` therefore runs inside ShowModal, which is why capturing it by
    // reference is enough.
    dialog.SetMode(kEditItemEdit);
    dialog.Contact = contact;
    dialog.ItemName = "Anna";
    tk.WhenShownOnce("fmEditItem", [&](FormDriver& d) {
      act(d);
      if (d.IsShowing()) d.Click("btOk");
    });
    return dialog.ShowModal();
  }
  // Answers the next custom-value dialog: chooses the field and types the text or sets the date.
  void Answer(const std::string& field, const std::string& text, double date = 0) {
    // Captures by copy, because the handler runs after Answer has returned and its parameters are
    // gone. Call Answer before the click that opens the value dialog. A date of 0 means "type the
    // text", so 0 itself cannot be entered as a date.
    tk.WhenShownOnce("fmEditUserFieldValue", [=](FormDriver& d) {
      d.SelectText("cbUserFieldName", field);
      if (date != 0) {
        d.SetDate("dtpUserFieldValue", date);
      } else {
        d.Type("edUserFieldValue", text);
      }
      d.Click("btOk");
    });
  }
  // The name is there because OK refuses a contact without one, and the dialog would then stay
  // open.
  static TPhoneRec Named() {
    TPhoneRec contact;
    contact.FirstName = "Anna";
    return contact;
  }
  // Gives one "field=value" text per row, such as "ICQ=123", in list order. A row without a value
  // column makes at(0) throw.
  Texts Captions(int page) const {
    Texts out;
    for (const auto& item : dialog.TabInfos[static_cast<size_t>(page)].List->Items())
      out.push_back(item.caption + "=" + item.sub_items.at(0));
    return out;
  }

  // Declaration order matters: each object takes references to those above it, so it must be built
  // after them and destroyed before them.
  TPhoneBook book{dir.Path("Linnet.db"), settings.get(), language.get()};
  TfmMessage box{tk, *language};
  TfmInputBox input{tk};
  THelpOpener help{tk, *settings, *language, box};
  TfmEditMultiField multi{tk, *language, input, help};
  TfmEditUserFieldValue values{tk, *language, book, box, multi, help};
  TfmEditItem dialog{tk, *settings, *language, book, box, multi, values, &help, kHostWindow};
  Texts messages;
  // Name of the button clicked in the next message. A test that expects a question sets it to
  // btYes or btNo first.
  std::string answer = "btOK";
};

TEST_F(CustomListTest, ShowsTheGroupsValuesAndKeepsValuesOfFieldsOutsideTheGroup) {
  TPhoneRec contact = Named();
  // Spouse stands between two fields of the work group on purpose: it is not listed on that page,
  // so the list must skip it without losing it.
  contact.CustomWork = {Text("ICQ", kGroupWork, "123"), Text("Spouse", kGroupWork, "Bob"),
                        Text("Skype", kGroupWork, "anna.s")};
  contact.CustomPerson = {Date("Anniversary", kGroupPerson, 40000)};
  Edit(contact, [&](FormDriver& d) {
    d.Select("pcContact", kEditPageWork);
    EXPECT_EQ(Captions(kEditPageWork), (Texts{"ICQ=123", "Skype=anna.s"}));
    // The first row is selected from the start, so the delete click below needs no selection and
    // takes ICQ.
    EXPECT_EQ(dialog.TabInfos[kEditPageWork].List->ItemIndex(), 0);
    EXPECT_EQ(dialog.TabInfos[kEditPageWork].HiddenValues.size(), 1u);
    EXPECT_EQ(Captions(kEditPagePerson),
              (Texts{"Anniversary=" + platform::FormatShortDate(40000)}));
    d.Click("bbtUserFieldDeleteWork");  // removes ICQ
  });
  const auto& work = dialog.Contact.CustomWork;
  // Listed values come first and hidden ones after them: ICQ, Spouse, Skype becomes Skype, Spouse
  // once ICQ is deleted.
  ASSERT_EQ(work.size(), 2u);
  EXPECT_EQ(work[0].PropertyID, book.FindUserField(&TUserFieldProperty::Name, "Skype")->ID);
  EXPECT_EQ(work[0].Text, "anna.s");
  EXPECT_EQ(work[1].PropertyID, book.FindUserField(&TUserFieldProperty::Name, "Spouse")->ID)
      << "kept through HiddenValues";
  EXPECT_EQ(work[1].Text, "Bob");
  ASSERT_EQ(dialog.Contact.CustomPerson.size(), 1u);
  EXPECT_TRUE(dialog.Contact.CustomPerson[0].HasDate);
  EXPECT_DOUBLE_EQ(dialog.Contact.CustomPerson[0].Date, 40000) << "the short date reads back";
  EXPECT_EQ(dialog.Contact.CustomPerson[0].Type, kFieldDate);
}

TEST_F(CustomListTest, AddedValuesGoInFieldOrderAndTextsMerge) {
  Edit(Named(), [&](FormDriver& d) {
    d.Select("pcContact", kEditPageHome);
    Answer("Skype", "anna.s");
    d.Click("bbtUserFieldAddHome");
    Answer("AIM", "anna1");
    d.Click("bbtUserFieldAddHome");
    Answer("Twitter", "@anna");
    d.Click("bbtUserFieldAddHome");
    // Added as Skype, AIM, Twitter but listed as AIM, Skype, Twitter. The value added last is the
    // selected one, here index 2.
    EXPECT_EQ(Captions(kEditPageHome), (Texts{"AIM=anna1", "Skype=anna.s", "Twitter=@anna"}));
    EXPECT_EQ(dialog.TabInfos[kEditPageHome].List->ItemIndex(), 2);
    Answer("Skype", "anna.home");
    d.Click("bbtUserFieldAddHome");
    // A second text for a listed field is appended to the first with ", " instead of making a new
    // row. The selection goes to the merged row, index 1.
    EXPECT_EQ(Captions(kEditPageHome),
              (Texts{"AIM=anna1", "Skype=anna.s, anna.home", "Twitter=@anna"}));
    EXPECT_EQ(dialog.TabInfos[kEditPageHome].List->ItemIndex(), 1);
    EXPECT_TRUE(dialog.TabInfos[kEditPageHome].List->Focused());
  });
  ASSERT_EQ(dialog.Contact.CustomHome.size(), 3u);
  EXPECT_EQ(dialog.Contact.CustomHome[1].Text, "anna.s, anna.home");
  // Merging texts asks nothing; the question belongs to dates, which cannot be joined.
  EXPECT_TRUE(messages.empty());
}

TEST_F(CustomListTest, ADateForAFieldThatHasOneIsReplacedOnlyAfterYes) {
  TPhoneRec contact = Named();
  contact.CustomPerson = {Date("Anniversary", kGroupPerson, 40000)};
  Edit(contact, [&](FormDriver& d) {
    d.Select("pcContact", kEditPagePerson);
    // The three dates differ, so the caption shows which one was kept: No leaves 40000 and drops
    // 41000, Yes puts 42000 in its place.
    answer = "btNo";
    Answer("Anniversary", "", 41000);
    d.Click("bbtUserFieldAddPerson");
    EXPECT_EQ(Captions(kEditPagePerson),
              (Texts{"Anniversary=" + platform::FormatShortDate(40000)}));
    answer = "btYes";
    Answer("Anniversary", "", 42000);
    d.Click("bbtUserFieldAddPerson");
    EXPECT_EQ(Captions(kEditPagePerson),
              (Texts{"Anniversary=" + platform::FormatShortDate(42000)}));
  });
  const std::string question =
      "This group already has a value of the field \"Anniversary\". Replace it?";
  // One question for each add, the refused one included.
  EXPECT_EQ(messages, (Texts{question, question}));
  EXPECT_DOUBLE_EQ(dialog.Contact.CustomPerson.at(0).Date, 42000);
}

TEST_F(CustomListTest, EditingAValueIntoAnotherListedFieldMergesTheTwo) {
  TPhoneRec contact = Named();
  contact.CustomOther = {Text("AIM", kGroupOther, "a1"), Text("ICQ", kGroupOther, "42"),
                         Text("MSN", kGroupOther, "m")};
  Edit(contact, [&](FormDriver& d) {
    d.Select("pcContact", kEditPageOther);
    d.Select("lvUserFieldsValuesOther", 2);
    // Written out instead of using Answer, because it also checks that the value dialog opens with
    // the field and text of the selected row.
    tk.WhenShownOnce("fmEditUserFieldValue", [](FormDriver& v) {
      EXPECT_EQ(v.Get<kit::ComboBox>("cbUserFieldName").Text(), "MSN");
      EXPECT_EQ(v.Get<kit::Edit>("edUserFieldValue").Text(), "m");
      v.SelectText("cbUserFieldName", "AIM");
      v.Click("btOk");
    });
    d.PressKey(kit::kKeySpace);  // Space on the list edits the selected value
    // The text of the row already there comes first: "a1" of AIM, then "m" from MSN. The MSN row
    // goes away and the selection moves from 2 to 0.
    EXPECT_EQ(Captions(kEditPageOther), (Texts{"AIM=a1, m", "ICQ=42"}));
    EXPECT_EQ(dialog.TabInfos[kEditPageOther].List->ItemIndex(), 0);
    // The same field again just takes the new value.
    Answer("ICQ", "43");
    d.Select("lvUserFieldsValuesOther", 1);
    d.Click("bbtUserFieldEditOther");
    // The row being edited must not count as another row of the same field, or the text would
    // become "42, 43".
    EXPECT_EQ(Captions(kEditPageOther), (Texts{"AIM=a1, m", "ICQ=43"}));
    // Deleting the last item selects the one before it.
    d.Click("bbtUserFieldDeleteOther");
    EXPECT_EQ(dialog.TabInfos[kEditPageOther].List->ItemIndex(), 0);
  });
  ASSERT_EQ(dialog.Contact.CustomOther.size(), 1u);
  EXPECT_EQ(dialog.Contact.CustomOther[0].Text, "a1, m");
}

TEST_F(CustomListTest, AGroupWithoutFieldsIsReportedOnAdd) {
  // The loop variable is a reference, so the book's own fields change. With all of them in the
  // work group, the personal group has none to offer.
  for (TUserFieldProperty& field : book.UserFields()) field.FieldGroup = kGroupWork;
  Edit(Named(), [&](FormDriver& d) {
    d.Select("pcContact", kEditPagePerson);
    d.DoubleClick("lvUserFieldsValuesPerson");  // nothing selected: adds
  });
  // The message comes in place of the value dialog, so no answer for that dialog is prepared.
  EXPECT_EQ(messages, (Texts{"There are no fields that can be added to this group. Check the "
                             "page \"Custom fields\" in the plugin configuration dialog."}));
  EXPECT_TRUE(dialog.Contact.CustomPerson.empty());
}

TEST_F(CustomListTest, AListHiddenByItsExpandButtonStaysHidden) {
  Edit(Named(), [&](FormDriver& d) {
    d.Select("pcContact", kEditPageWork);
    TTabInfo& tab = dialog.TabInfos[kEditPageWork];
    // Kept as a reference so that the checks after the click see the redrawn picture.
    const kit::Bitmap& glyph = tab.ExpandButton->Glyph();
    EXPECT_EQ(glyph.Width(), tab.ExpandButton->Height() - 8);
    // Two pixels tell the arrows apart: (11, 5) is black only when it points down, (3, 11) only
    // when it points right.
    EXPECT_EQ(glyph.Pixel(11, 5), kit::kBlack) << "pointing down";
    EXPECT_EQ(glyph.Pixel(3, 11), kit::kWhite);
    d.Click("bbtExpandUserFieldsWork");
    EXPECT_FALSE(tab.List->Visible());
    EXPECT_FALSE(tab.ButtonsPanel->Visible());
    EXPECT_EQ(glyph.Pixel(11, 5), kit::kWhite) << "pointing right";
    EXPECT_EQ(glyph.Pixel(3, 11), kit::kBlack);
    // With the list and its buttons hidden the page ends 4 pixels below the expand button, so no
    // empty space is left to scroll.
    EXPECT_EQ(tab.Box->VertRange(), tab.ExpandButton->Bottom() + 4);
  });
  EXPECT_TRUE(settings->EditCollapsedGroups.at("Work"));
  // Personal was not clicked. at() throws for a missing key, so this also checks that an entry was
  // made for it.
  EXPECT_FALSE(settings->EditCollapsedGroups.at("Personal")) << "added as not collapsed";

  TPhoneRec other = Named();
  other.FirstName = "Bob";
  // The second contact has a work value, to show that the stored state decides whether the list is
  // hidden, not whether it has content.
  other.CustomWork = {Text("ICQ", kGroupWork, "1")};
  Edit(other, [&](FormDriver& d) {
    d.Select("pcContact", kEditPageWork);
    EXPECT_FALSE(dialog.TabInfos[kEditPageWork].List->Visible());
    EXPECT_TRUE(dialog.TabInfos[kEditPageHome].List->Visible());
    d.Click("bbtExpandUserFieldsWork");
    EXPECT_TRUE(dialog.TabInfos[kEditPageWork].List->Visible());
  });
  EXPECT_FALSE(settings->EditCollapsedGroups.at("Work"));
  EXPECT_EQ(dialog.Contact.CustomWork.size(), 1u) << "a hidden list keeps its values";
}

TEST_F(CustomListTest, ColumnWidthsFollowTheShownPageAndAreSaved) {
  settings->State.UserFieldsValuesColWidths = {120, 150};
  int rest = 0;  // what the list holds inside its frame (its few rows need no scroll bar)
  Edit(Named(), [&](FormDriver& d) {
    d.Select("pcContact", kEditPagePerson);
    const kit::ListView& person = *dialog.TabInfos[kEditPagePerson].List;
    rest = person.Width() - 4;
    EXPECT_EQ(person.ColumnWidth(0), 120);
    EXPECT_EQ(person.ColumnWidth(1), rest - 120);  // the last column takes the rest
    // Resizing a column on one page must reach the others: the home page takes the 90 when it is
    // shown, and its last column fills what remains.
    dialog.TabInfos[kEditPagePerson].List->UserColumnResized(0, 90);
    d.Select("pcContact", kEditPageHome);
    EXPECT_EQ(dialog.TabInfos[kEditPageHome].List->ColumnWidth(0), 90);
    EXPECT_EQ(dialog.TabInfos[kEditPageHome].List->ColumnWidth(1), rest - 90);
  });
  EXPECT_EQ(settings->State.UserFieldsValuesColWidths, (std::vector<int>{90, rest - 90}));
}

}  // namespace
}  // namespace linnet
