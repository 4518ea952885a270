/*
 * Asks for the definition of a user field, for adding, for editing and for fields met during an
 * import. Execute and DefineField both go through Run, which keeps the request in call_, fills the
 * lists, lays the form out and shows it modally. OnShow fills the controls from call_.field; OK
 * and "Define all" run Accept, which checks the input and writes it back to call_.field, and Run
 * returns that. A failed check resets the modal result, so the dialog stays open. Saving the
 * returned field is left to the caller.
 */
#include "ui/custom_fields/field_definition_dialog.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "editing/contact_editor.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/edit_custom_field_properties.h"
#include "settings/texts/edit_custom_field_value.h"
#include "settings/texts/messages.h"
#include "store/phone_book.h"
#include "store/user_field_groups.h"
#include "ui/common/dialog_frame.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"

namespace linnet {
namespace {

constexpr int kWidth = 330;
// The fields and, 12 pixels below the lists, the buttons; the import message goes above them,
// and its buttons for all a row below the others.
constexpr int kButtonsTop = 137;
// 137 + 25 = 162 is where the first row of buttons ends, which puts the row for all at 170.
constexpr int kHeight = kButtonsTop + 25;
constexpr int kForAllTop = kHeight + 8;
// The group list takes the room its longest choice needs in the shipped languages (all three
// groups: "Geschäftlich, Privat, Sonstiges"); the type list, whose choices are short, the rest.
constexpr int kGroupWidth = 204;
// 204 + 8 = 212, which leaves the type list 330 - 212 = 118 pixels.
constexpr int kTypeLeft = kGroupWidth + 8;
constexpr int kMessageGap = 8;

bool HasXPrefix(std::string_view attr) {
  // Property names do not depend on case: "x-icq" already has the prefix.
  return attr.size() >= 2 && EqualsIgnoreCase(attr.substr(0, 2), "X-");
}

}  // namespace

// Any type other than kFieldDate is named as text, the same fallback OnShow uses for the
// selection.
std::string UserFieldTypeText(const TLanguage& language, int type) {
  return language.Text(type == kFieldDate ? kCustomFieldTypeDate : kCustomFieldTypeText);
}

std::string UserFieldDialogCaption(const TLanguage& language, TUserFieldDialogMode mode) {
  return language.Text(kCustomValueCaption) + ": " +
         language.Text(mode == TUserFieldDialogMode::kAdd ? kDialogAdd : kDialogEdit);
}

TfmEditUserField::TfmEditUserField(kit::Toolkit& toolkit, const TLanguage& language,
                                   TContactEditor& editor, TfmMessage& message_box,
                                   THelpOpener& help)
    : Form(toolkit, "fmEditUserField"),
      language_(language),
      editor_(editor),
      message_box_(message_box),
      help_(help) {
  MakeFixedDialog(*this);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetIcon(1004, 16);

  pnUserFieldMessage = Add<kit::Panel>("pnUserFieldMessage", {.width = kWidth});
  pnUserFieldMessage->SetBevels(kit::Bevel::None, kit::Bevel::None);
  lbUserFieldMessage = pnUserFieldMessage->Add<kit::Label>("lbUserFieldMessage");
  lbUserFieldMessage->SetAlignment(kit::Alignment::Center);
  lbUserFieldMessage->SetShowAccelChar(false);  // an imported value is shown as it is
  lbUserFieldMessage->SetWordWrap(true);
  lbUserFieldMessage->SetBounds(0, 0, kWidth, 13);

  pnUserField = Add<kit::Panel>("pnUserField", {.width = kWidth, .height = kHeight});
  pnUserField->SetBevels(kit::Bevel::None, kit::Bevel::None);
  kit::Panel& p = *pnUserField;
  ledUserFieldName =
      p.Add<kit::LabeledEdit>("ledUserFieldName", {.left = 0, .top = 16, .width = kWidth});
  ledUserFieldVCardAttr =
      p.Add<kit::LabeledEdit>("ledUserFieldVCardAttr", {.left = 0, .top = 60, .width = kWidth});
  lbUserFieldGroup = p.Add<kit::Label>("lbUserFieldGroup", {.left = 0, .top = 88});
  cbUserFieldGroup =
      p.Add<kit::ComboBox>("cbUserFieldGroup", {.left = 0, .top = 104, .width = kGroupWidth});
  cbUserFieldGroup->SetStyle(kit::ComboStyle::DropDownList);
  lbUserFieldType = p.Add<kit::Label>("lbUserFieldType", {.left = kTypeLeft, .top = 88});
  cbUserFieldType = p.Add<kit::ComboBox>(
      "cbUserFieldType", {.left = kTypeLeft, .top = 104, .width = kWidth - kTypeLeft});
  cbUserFieldType->SetStyle(kit::ComboStyle::DropDownList);
  // The three buttons start at 89, 172 and 255, 83 pixels apart. The row for all uses the first
  // two of these again, so "Define all" stands under OK and "Skip all" under Cancel.
  btOk = p.Add<kit::Button>("btOk", {.left = kWidth - 241, .top = kButtonsTop});
  btOk->SetCaption("OK");
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = p.Add<kit::Button>("btCancel", {.left = kWidth - 158, .top = kButtonsTop});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = p.Add<kit::Button>("btHelp", {.left = kWidth - 75, .top = kButtonsTop});
  btHelp->SetCaption("Help");
  btDefineAll = p.Add<kit::Button>("btDefineAll", {.left = kWidth - 241, .top = kForAllTop});
  btDefineAll->SetCaption("Define all");
  btDefineAll->SetModalResult(kit::mrAll);
  btSkipAll = p.Add<kit::Button>("btSkipAll", {.left = kWidth - 158, .top = kForAllTop});
  btSkipAll->SetCaption("Skip all");
  // Has no click handler because nothing is taken from the fields: Run recognises the result and
  // returns no field.
  btSkipAll->SetModalResult(kit::mrNoToAll);
  SetAutoSize(true);
  SetScaled(true);  // a larger display font scales the whole design

  // Esc in an edit must not reach the host once the dialog has closed.
  auto flush_on_escape = [this](int& key, kit::ShiftState) {
    if (key == kit::kKeyEscape) this->toolkit().FlushKeys();
  };
  ledUserFieldName->on_key_down = flush_on_escape;
  ledUserFieldVCardAttr->on_key_down = flush_on_escape;
  btOk->on_click = [this] {
    // The button's own modal result would close the dialog; setting it back to none keeps it open
    // with the user's input.
    if (!Accept()) SetModalResult(kit::mrNone);
  };
  // Goes through the same checks as OK; only the modal result tells Run that the answer is meant
  // for all.
  btDefineAll->on_click = [this] {
    if (!Accept()) SetModalResult(kit::mrNone);
  };
  btHelp->on_click = [this] { help_.OpenHelp(Handle(), "edit_custom_field_props"); };
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    key = 0;
    btHelp->Click();
  };
  on_show = [this] { OnShow(); };
}

void TfmEditUserField::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    ledUserFieldName->EditLabel().SetCaption(l.Text(kCustomFieldName));
    ledUserFieldVCardAttr->EditLabel().SetCaption(l.Text(kCustomFieldProperty));
    lbUserFieldGroup->SetCaption(l.Text(kCustomFieldGroup));
    lbUserFieldType->SetCaption(l.Text(kCustomFieldType));
    // The type is kept by position, 0 for text and 1 for date, which OnShow and Accept rely on as
    // well. The group list is not refilled here, because Run fills it for every showing.
    const int type = cbUserFieldType->ItemIndex();
    cbUserFieldType->SetItems({UserFieldTypeText(l, kFieldText), UserFieldTypeText(l, kFieldDate)});
    cbUserFieldType->SetItemIndex(type);
    btOk->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
    btHelp->SetCaption(l.Text(kDialogHelp));
    btDefineAll->SetCaption(l.Text(kCustomFieldDefineAll));
    btSkipAll->SetCaption(l.Text(kCustomFieldSkipAll));
  });
}

std::optional<TUserFieldProperty> TfmEditUserField::Execute(
    kit::WindowHandle owner, TUserFieldDialogMode mode, const TUserFieldProperty& field,
    const std::vector<TUserFieldProperty>& rows, const std::vector<int>& groups) {
  // Only the address of `rows` is kept, and Duplicates reads through it while the dialog is open,
  // so the caller's list must stay alive and unchanged until this returns.
  return Run(owner, Call{.mode = mode, .field = field, .rows = &rows, .groups = groups}, "");
}

std::optional<TUserFieldProperty> TfmEditUserField::DefineField(const TUserFieldProperty& proposal,
                                                                const std::vector<int>& groups,
                                                                const std::string& message,
                                                                bool* for_all) {
  // New names are checked against the book's own fields. The import flag disables the property
  // edit, so the imported property name stays as proposed, and brings up the message and the
  // buttons for all.
  return Run(OwnerWindow(),
             Call{.mode = TUserFieldDialogMode::kAdd,
                  .field = proposal,
                  .rows = &editor_.book().UserFields(),
                  .groups = groups,
                  .import = true},
             message, for_all);
}

std::optional<TUserFieldProperty> TfmEditUserField::Run(kit::WindowHandle owner, Call call,
                                                        const std::string& message, bool* for_all) {
  // An empty list means the caller has no wish of its own and gets the default choices.
  if (call.groups.empty()) call.groups = kDefaultGroupChoices;
  // A group outside the choices stays a choice, so that OK does not change it unasked.
  if (std::find(call.groups.begin(), call.groups.end(), call.field.FieldGroup) == call.groups.end())
    call.groups.push_back(call.field.FieldGroup);
  call_ = std::move(call);

  // Names are added in the order of call_.groups, because OnShow and Accept use the list's
  // position as an index into that vector.
  std::vector<std::string> names;
  for (int group : call_.groups) names.push_back(UserFieldGroupText(language_, group));
  cbUserFieldGroup->SetItems(std::move(names));
  ledUserFieldVCardAttr->SetEnabled(!call_.import);
  const bool add = call_.mode == TUserFieldDialogMode::kAdd;
  lbUserFieldType->SetEnabled(add);
  cbUserFieldType->SetEnabled(add);
  SetCaption(UserFieldDialogCaption(language_, call_.mode));
  // Laid out before centring, since the message and the second row of buttons change the height.
  LayOut(call_.import ? message : std::string());
  CentreOver(owner);

  const kit::ModalResult result = ShowModal();
  // OK gives a field for this case only and "Define all" a field for all; "Skip all" gives none
  // for all, and Cancel none for this case only. `for_all` may be null when the caller does not
  // ask.
  if (for_all) *for_all = result == kit::mrAll || result == kit::mrNoToAll;
  if (result != kit::mrOk && result != kit::mrAll) return std::nullopt;
  return call_.field;
}

std::string TfmEditUserField::MessageText() const {
  return pnUserFieldMessage->Visible() ? lbUserFieldMessage->Caption() : std::string();
}

void TfmEditUserField::LayOut(const std::string& message) {
  pnUserFieldMessage->SetVisible(!message.empty());
  // The buttons for all belong to the import's question; the panel ends below the buttons shown.
  btDefineAll->SetVisible(call_.import);
  btSkipAll->SetVisible(call_.import);
  // The panel ends at the last row shown, so that no empty strip is left below OK outside an
  // import.
  pnUserField->SetHeight(call_.import ? btDefineAll->Bottom() : btOk->Bottom());
  // The fields' panel as wide and high as the (possibly scaled) design has it.
  const int width = pnUserField->Width();
  int top = 0;
  if (!message.empty()) {
    // The label gets its width before its caption, because the text wraps at that width; the panel
    // then takes the label's resulting height. A message 26 pixels high puts the fields at 26 + 8
    // = 34, and without a message they start at 0.
    lbUserFieldMessage->SetBounds(0, 0, width, lbUserFieldMessage->Height());
    lbUserFieldMessage->SetCaption(message);
    pnUserFieldMessage->SetBounds(0, 0, width, lbUserFieldMessage->Height());
    top = pnUserFieldMessage->Bottom() + kMessageGap;
  }
  pnUserField->SetTop(top);
}

void TfmEditUserField::OnShow() {
  ledUserFieldName->SetText(call_.field.Name);
  ledUserFieldVCardAttr->SetText(call_.field.vCardAttr);
  cbUserFieldType->SetItemIndex(call_.field.Type == kFieldDate ? 1 : 0);
  // The search cannot fail, since Run adds the field's own group to the choices when it is
  // missing.
  const auto at = std::find(call_.groups.begin(), call_.groups.end(), call_.field.FieldGroup);
  cbUserFieldGroup->SetItemIndex(static_cast<int>(at - call_.groups.begin()));
  ledUserFieldName->SetFocus();
  ledUserFieldName->SelectAll();
}

void TfmEditUserField::Tell(TMessage message, const std::string& argument) {
  message_box_.ShowMessageBox(Handle(), FormatText(language_.Message(message), {argument}),
                              TMessageKind::Warning, kMbOK, kMbOK);
}

// call_.field is written only after every check has passed. Until then it must keep the old
// values, because Duplicates and ConfirmGroupChange compare the input with them, and a refused
// attempt can be repeated.
bool TfmEditUserField::Accept() {
  const std::string name(Trim(ledUserFieldName->Text()));
  std::string attr(Trim(ledUserFieldVCardAttr->Text()));
  // "icq" becomes "X-icq", while "x-icq" stays as typed. An empty property stays empty, as the
  // field may have none.
  if (!attr.empty() && !HasXPrefix(attr)) attr = "X-" + attr;
  // Written back before the checks, so the user sees the trimmed and prefixed texts that any
  // warning refers to.
  ledUserFieldName->SetText(name);
  ledUserFieldVCardAttr->SetText(attr);

  if (name.empty()) {
    Tell(TMessage::kCustomFieldRequired, language_.Text(kCustomFieldName));
    ledUserFieldName->SetFocus();
    return false;
  }
  if (Duplicates(name, attr)) return false;
  const int index = cbUserFieldGroup->ItemIndex();
  // The position is used as an index right below, so no selection must end here.
  if (index < 0) return false;
  const int group = call_.groups[index];
  if (!ConfirmGroupChange(group)) return false;

  call_.field.Name = name;
  call_.field.vCardAttr = attr;
  call_.field.FieldGroup = group;
  // An existing field keeps its type: its stored values are of that type.
  if (call_.mode == TUserFieldDialogMode::kAdd)
    call_.field.Type = cbUserFieldType->ItemIndex() == 1 ? kFieldDate : kFieldText;
  return true;
}

// The rows can include the field being edited, so its present name and property do not count as
// taken; otherwise pressing OK without a change would be refused.
bool TfmEditUserField::Duplicates(const std::string& name, const std::string& attr) {
  bool name_taken = false;
  bool attr_taken = false;
  for (const TUserFieldProperty& row : *call_.rows) {
    // Names are compared exactly, unlike properties: "Hobby" and "hobby" can stand side by side.
    if (row.Name == name && name != call_.field.Name) name_taken = true;
    // The import matches properties whatever their case, so case does not make them differ.
    if (!attr.empty() && EqualsIgnoreCase(row.vCardAttr, attr) &&
        !EqualsIgnoreCase(attr, call_.field.vCardAttr))
      attr_taken = true;
  }
  if (name_taken) {
    Tell(TMessage::kCustomFieldDuplicate, language_.Text(kCustomFieldName));
    ledUserFieldName->SetFocus();
  }
  if (attr_taken) {
    Tell(TMessage::kCustomFieldDuplicate, language_.Text(kCustomFieldProperty));
    // During an import the property edit is disabled and cannot take the focus. When both are
    // taken, the focus stays on the name, the first one to correct.
    if (ledUserFieldVCardAttr->Enabled() && !name_taken) ledUserFieldVCardAttr->SetFocus();
  }
  return name_taken || attr_taken;
}

bool TfmEditUserField::ConfirmGroupChange(int group) {
  // Only an existing field with an ID above 0 is looked up for stored values; any other passes
  // without a question.
  if (call_.mode != TUserFieldDialogMode::kEdit || call_.field.ID <= 0) return true;
  // Values stay stored, but those of the groups the field leaves are no longer shown.
  const int left_groups = call_.field.FieldGroup & ~group;
  // Groups are bits: a field in groups 3 that is now given group 1 leaves 3 & ~1 = 2, and only the
  // values of that group are counted. Adding a group leaves none, so nothing is asked.
  int hidden = 0;
  for (int bit : kAllGroups)
    if (left_groups & bit) hidden += editor_.CountFieldValues(call_.field.ID, bit);
  if (hidden == 0) return true;
  const std::string question = FormatText(language_.Message(TMessage::kCustomFieldGroupHidesValues),
                                          {UserFieldGroupText(language_, call_.field.FieldGroup),
                                           cbUserFieldGroup->Text(), std::to_string(hidden)});
  // Any answer but Yes makes Accept fail, so the dialog stays open and the group can be chosen
  // again.
  return message_box_.ShowMessageBox(Handle(), question, TMessageKind::Confirmation, kMbYes | kMbNo,
                                     kMbYes) == kit::mrYes;
}

}  // namespace linnet
