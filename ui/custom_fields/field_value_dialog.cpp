/*
 * Lets the user enter one custom-field value in a modal form and hands back a changed copy; the
 * phone book is only read. Execute fills value_, mode_, groups_ and both lists, then ShowModal
 * leads to OnShow, which loads the controls from that state. While the form is open, the chosen
 * name decides through SelectedType whether the text box or the date picker is visible. OK runs
 * Accept, which checks the controls and writes them into value_, and Execute returns value_ only
 * after mrOk.
 */
#include "ui/custom_fields/field_value_dialog.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "platform/clock.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/edit_custom_field_properties.h"
#include "settings/texts/edit_custom_field_value.h"
#include "settings/texts/messages.h"
#include "settings/texts/options.h"
#include "store/phone_book.h"
#include "ui/common/dialog_frame.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/multi_value_editor.h"

namespace linnet {
namespace {

// Two columns of 160 leave a gap of 328 - 2 * 160 = 8; the text box gets 328 - 22 - 4 = 302, which
// keeps 4 between it and the "..." button.
constexpr int kWidth = 328;
constexpr int kHeight = 120;
constexpr int kHalf = 160;
constexpr int kEllipsis = 22;

}  // namespace

// The arguments are kept as references, so the language, phone book, message box, multi-value
// editor and help opener must outlive the form.
TfmEditUserFieldValue::TfmEditUserFieldValue(kit::Toolkit& toolkit, const TLanguage& language,
                                             const TPhoneBook& phone_book, TfmMessage& message_box,
                                             TfmEditMultiField& multi_field, THelpOpener& help)
    : Form(toolkit, "fmEditUserFieldValue"),
      language_(language),
      phone_book_(phone_book),
      message_box_(message_box),
      multi_field_(multi_field),
      help_(help) {
  MakeFixedDialog(*this);
  SetShowHint(true);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetIcon(1004, 16);

  lbUserFieldName = Add<kit::Label>("lbUserFieldName", {.left = 0, .top = 0});
  cbUserFieldName = Add<kit::ComboBox>("cbUserFieldName", {.left = 0, .top = 16, .width = kHalf});
  cbUserFieldName->SetStyle(kit::ComboStyle::DropDownList);
  lbUserFieldGroup = Add<kit::Label>("lbUserFieldGroup", {.left = kWidth - kHalf, .top = 0});
  cbUserFieldGroup =
      Add<kit::ComboBox>("cbUserFieldGroup", {.left = kWidth - kHalf, .top = 16, .width = kHalf});
  cbUserFieldGroup->SetStyle(kit::ComboStyle::DropDownList);
  lbUserFieldValue = Add<kit::Label>("lbUserFieldValue", {.left = 0, .top = 44});
  edUserFieldValue = Add<kit::Edit>(
      "edUserFieldValue", {.left = 0, .top = 60, .width = kWidth - kEllipsis - 4, .height = 21});
  btUserFieldValue =
      Add<kit::Button>("btUserFieldValue",
                       {.left = kWidth - kEllipsis, .top = 60, .width = kEllipsis, .height = 21});
  btUserFieldValue->SetCaption("...");
  // Shares its row with the text box and the "..." button, so the two editors must never be
  // visible together; NameChanged switches between them.
  dtpUserFieldValue =
      Add<kit::DateTimePicker>("dtpUserFieldValue", {.left = 0, .top = 60, .width = kWidth});
  dtpUserFieldValue->SetVisible(false);
  btOk = Add<kit::Button>("btOk", {.left = kWidth - 241, .top = kHeight - 25});
  btOk->SetCaption("OK");
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = kWidth - 158, .top = kHeight - 25});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = Add<kit::Button>("btHelp", {.left = kWidth - 75, .top = kHeight - 25});
  btHelp->SetCaption("Help");
  SetAutoSize(true);
  SetScaled(true);  // a larger display font scales the whole design

  cbUserFieldName->on_change = [this] { NameChanged(); };
  edUserFieldValue->on_key_down = [this](int& key, kit::ShiftState) {
    if (key == kit::kKeyEscape) this->toolkit().FlushKeys();
  };
  btUserFieldValue->on_click = [this] { OpenMultiEditor(); };
  // The button carries mrOk, which would close the form; when Accept refuses, mrNone keeps it open
  // with the entries in place.
  btOk->on_click = [this] {
    if (!Accept()) SetModalResult(kit::mrNone);
  };
  btHelp->on_click = [this] { help_.OpenHelp(Handle(), "edit_custom_field_values"); };
  // Setting the key to 0 marks F1 as handled, and clicking btHelp gives key and button the same
  // path to the help page.
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    key = 0;
    btHelp->Click();
  };
  on_show = [this] { OnShow(); };
}

// The callback captures this form, so the form must live as long as the language can call it. The
// window caption and group names are absent here because Execute sets them at each opening.
void TfmEditUserFieldValue::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    lbUserFieldName->SetCaption(l.Text(kCustomValueName));
    // The same text as the definition dialog's group label.
    lbUserFieldGroup->SetCaption(l.Text(kCustomFieldGroup));
    lbUserFieldValue->SetCaption(l.Text(kCustomValueValue));
    btUserFieldValue->SetHint(l.Text(kEditContactSpecialEditor));
    btOk->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
    btHelp->SetCaption(l.Text(kDialogHelp));
  });
}

// FieldGroup is a bit mask, and one shared bit is enough: a mask of 6 matches group 2 or 4 but not
// 1.
std::vector<std::string> TfmEditUserFieldValue::FieldNamesForGroup(int group) const {
  std::vector<std::string> names;
  for (const TUserFieldProperty& field : phone_book_.UserFields())
    if (field.FieldGroup & group) names.push_back(field.Name);
  return names;
}

std::optional<TUserFieldValue> TfmEditUserFieldValue::Execute(kit::WindowHandle owner,
                                                              TUserFieldDialogMode mode,
                                                              const TUserFieldValue& value,
                                                              bool group_changeable,
                                                              const std::vector<int>& groups) {
  // Checked before any member is assigned, so a group without fields leaves the form's state
  // untouched.
  std::vector<std::string> names = FieldNamesForGroup(value.Group);
  if (names.empty()) {
    message_box_.ShowMessageBox(owner,
                                FormatText(language_.Message(TMessage::kNoCustomFieldForGroup),
                                           {language_.Text(kOptionsPageCustomFields)}),
                                TMessageKind::Information, kMbOK, kMbOK);
    return std::nullopt;
  }
  mode_ = mode;
  value_ = value;
  groups_ = groups.empty() ? kDefaultGroupChoices : groups;
  // The starting group must be in the list, or OnShow would select an index past its end. With two
  // choices and a third group in the value, that group is appended and gets index 2.
  if (std::find(groups_.begin(), groups_.end(), value.Group) == groups_.end())
    groups_.push_back(value.Group);

  SetCaption(UserFieldDialogCaption(language_, mode));
  std::vector<std::string> group_names;
  // Keeps the combo box entries in the order of groups_, since Accept and OpenMultiEditor use the
  // selected index to look up the group there.
  for (int group : groups_) group_names.push_back(UserFieldGroupText(language_, group));
  cbUserFieldGroup->SetItems(std::move(group_names));
  cbUserFieldName->SetItems(std::move(names));
  // Exactly one of the two lists can be changed. The names stay those of the starting group even
  // when the user picks another group.
  lbUserFieldName->SetEnabled(!group_changeable);
  cbUserFieldName->SetEnabled(!group_changeable);
  lbUserFieldGroup->SetEnabled(group_changeable);
  cbUserFieldGroup->SetEnabled(group_changeable);
  CentreOver(owner);

  if (ShowModal() != kit::mrOk) return std::nullopt;
  return value_;
}

void TfmEditUserFieldValue::OnShow() {
  edUserFieldValue->SetText("");
  // Dropping the fraction removes the time of day, so the default is a whole date.
  const double today = std::floor(platform::NowLocal());
  dtpUserFieldValue->SetDate(today);
  const auto at = std::find(groups_.begin(), groups_.end(), value_.Group);
  cbUserFieldGroup->SetItemIndex(static_cast<int>(at - groups_.begin()));
  // An ID without a definition, such as -1, selects nothing; add mode then falls back to the first
  // name, while edit mode leaves the choice empty.
  const auto* field = phone_book_.FindUserField(&TUserFieldProperty::ID, value_.PropertyID);
  cbUserFieldName->SetItemIndex(field ? cbUserFieldName->IndexOf(field->Name) : -1);
  if (mode_ == TUserFieldDialogMode::kAdd) {
    if (cbUserFieldName->ItemIndex() < 0 && cbUserFieldName->Count() > 0)
      cbUserFieldName->SetItemIndex(0);
    if (cbUserFieldName->Enabled()) cbUserFieldName->SetFocus();
  }
  // Must run before the focus is set, because it makes the matching editor visible.
  NameChanged();
  if (SelectedType() == kFieldDate) {
    dtpUserFieldValue->SetDate(value_.HasDate ? value_.Date : today);
    dtpUserFieldValue->SetFocus();
  } else {
    edUserFieldValue->SetText(value_.Text);
    edUserFieldValue->SetFocus();
  }
}

// Goes by the name shown in the list, not by value_.Type; a name without a definition counts as
// text.
int TfmEditUserFieldValue::SelectedType() const {
  const auto* field = phone_book_.FindUserField(&TUserFieldProperty::Name, cbUserFieldName->Text());
  return field && field->Type == kFieldDate ? kFieldDate : kFieldText;
}

void TfmEditUserFieldValue::NameChanged() {
  const bool date = SelectedType() == kFieldDate;
  edUserFieldValue->SetVisible(!date);
  btUserFieldValue->SetVisible(!date);
  dtpUserFieldValue->SetVisible(date);
}

// Trims the text box itself first, so the emptiness check and the stored text agree. value_ is
// written only after all checks pass, so a refusal leaves it unchanged.
bool TfmEditUserFieldValue::Accept() {
  edUserFieldValue->SetText(std::string(Trim(edUserFieldValue->Text())));
  const int type = SelectedType();
  const int group_index = cbUserFieldGroup->ItemIndex();
  if (cbUserFieldName->ItemIndex() < 0 || group_index < 0) return false;
  if (type == kFieldText && edUserFieldValue->Text().empty()) return false;
  const auto* field = phone_book_.FindUserField(&TUserFieldProperty::Name, cbUserFieldName->Text());
  value_.PropertyID = field ? field->ID : -1;
  value_.Group = groups_[group_index];
  value_.Type = type;
  if (type == kFieldDate) {
    value_.Text.clear();
    value_.Date = dtpUserFieldValue->Date();
    value_.HasDate = true;
  } else {
    value_.Text = edUserFieldValue->Text();
    // Date keeps its earlier content here, so readers must look at HasDate first.
    value_.HasDate = false;
  }
  return true;
}

void TfmEditUserFieldValue::OpenMultiEditor() {
  // The edit-contact dialog names its fields with the page's type word: "ICQ (work)".
  std::string caption = cbUserFieldName->Text();
  const int index = cbUserFieldGroup->ItemIndex();
  // Without a selected group, the value's own group is used for the caption.
  const int group = index >= 0 ? groups_[index] : value_.Group;
  const auto& words = language_.TypeWords();
  // These compare for equality, not by bit, so a combined or personal group adds no word to the
  // caption.
  if (group == kGroupWork) caption += " (" + words[kTypeWork] + ")";
  if (group == kGroupHome) caption += " (" + words[kTypeHome] + ")";
  if (group == kGroupOther) caption += " (" + words[kTypeOther] + ")";
  // An empty result leaves the text as it was; the focus returns to the text box either way.
  if (auto result = multi_field_.Execute(Handle(), caption, edUserFieldValue->Text()))
    edUserFieldValue->SetText(*result);
  edUserFieldValue->SetFocus();
}

}  // namespace linnet
