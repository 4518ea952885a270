// The custom-value dialog: one value of a custom field of a contact, for one group (a page of
// the edit-contact dialog). The field is chosen among those allowed in the group; a text field
// is edited in an edit box (with the multi-value editor behind "..."), a date field in a date
// picker. OK silently refuses a text of blanks.
//
// One instance (fmEditUserFieldValue) is created at start-up and reused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/user_field.h"
#include "ui/custom_fields/field_definition_dialog.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TPhoneBook;
class TfmMessage;
class TfmEditMultiField;
class THelpOpener;

class TfmEditUserFieldValue : public kit::Form {
 public:
  TfmEditUserFieldValue(kit::Toolkit& toolkit, const TLanguage& language,
                        const TPhoneBook& phone_book, TfmMessage& message_box,
                        TfmEditMultiField& multi_field, THelpOpener& help);

  // Gives the labels, hints and buttons their texts now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // The names of the definitions allowed in `group`, in list order: the dialog's field choices.
  std::vector<std::string> FieldNamesForGroup(int group) const;

  // Adds or edits a value of the group `value.Group`, centred over `owner`. `value` gives the
  // starting field (PropertyID, may be -1), the text and the date (today when HasDate is not
  // set). When no definition is allowed in the group, message 34 is shown instead and nullopt
  // returned. On OK returns `value` with the chosen PropertyID, Group and Type and the entered
  // Text or Date (HasDate set); nullopt on Cancel. With `group_changeable` the group can be
  // chosen among `groups` (empty: kDefaultGroupChoices) instead of the field.
  std::optional<TUserFieldValue> Execute(kit::WindowHandle owner, TUserFieldDialogMode mode,
                                         const TUserFieldValue& value,
                                         bool group_changeable = false,
                                         const std::vector<int>& groups = {});

  kit::Label* lbUserFieldName;
  kit::ComboBox* cbUserFieldName;
  kit::Label* lbUserFieldGroup;
  kit::ComboBox* cbUserFieldGroup;
  kit::Label* lbUserFieldValue;
  kit::Edit* edUserFieldValue;
  kit::Button* btUserFieldValue;
  kit::DateTimePicker* dtpUserFieldValue;
  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;

 private:
  void OnShow();
  void NameChanged();
  int SelectedType() const;
  bool Accept();
  void OpenMultiEditor();

  const TLanguage& language_;
  const TPhoneBook& phone_book_;
  TfmMessage& message_box_;
  TfmEditMultiField& multi_field_;
  THelpOpener& help_;
  TUserFieldDialogMode mode_ = TUserFieldDialogMode::kAdd;
  TUserFieldValue value_;
  std::vector<int> groups_;
};

}  // namespace linnet
