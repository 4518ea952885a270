// The custom-field definition dialog: name, vCard property, group and type of one custom field.
// The configuration dialog opens it to add or edit a row of its working list; the vCard import
// opens it to define a field for an "X-" property that no field has yet (the property is then
// fixed, the imported value is shown above the fields, and two more buttons answer for the
// import's later unknown properties too: "Define all" checks and confirms like OK, "Skip all"
// cancels).
//
// OK puts "X-" in front of a property that lacks it, refuses an empty name and a name or
// property another field already has, and asks before a group change hides values that contacts
// already hold. The dialog itself stores nothing.
//
// One instance (fmEditUserField) is created at start-up and reused.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/user_field.h"
#include "store/user_field_groups.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;
class TContactEditor;
class TfmMessage;
class THelpOpener;
enum class TMessage : int;

enum class TUserFieldDialogMode { kAdd = 1, kEdit = 2 };

// The group choices offered when the caller gives none.
inline const std::vector<int> kDefaultGroupChoices = {kGroupPerson, kGroupsWorkHomeOther,
                                                      kGroupWork, kGroupHome, kGroupOther};

// "String" or "Date".
std::string UserFieldTypeText(const TLanguage& language, int type);
// The caption of both custom-field dialogs: "Custom field: Add" or "Custom field: Edit".
std::string UserFieldDialogCaption(const TLanguage& language, TUserFieldDialogMode mode);

class TfmEditUserField : public kit::Form {
 public:
  // The definitions and their values are read through `editor`.
  TfmEditUserField(kit::Toolkit& toolkit, const TLanguage& language, TContactEditor& editor,
                   TfmMessage& message_box, THelpOpener& help);

  // Gives the labels, type entries and buttons their texts now and whenever the language
  // changes.
  void RegisterTexts(TLanguage& language);
  // The import's message about the unknown property, while the dialog shows it.
  std::string MessageText() const override;

  // Adds or edits a definition of the configuration dialog's working list `rows` (which holds
  // the edited one itself in edit mode), centred over `owner`. `field` gives the starting name,
  // property, group and type (and, in edit mode, the ID whose stored values a group change
  // counts). `groups` are the group choices (empty: kDefaultGroupChoices). Returns `field` with
  // the confirmed Name, vCardAttr, FieldGroup and Type, or nullopt on Cancel. The type cannot
  // change in edit mode.
  std::optional<TUserFieldProperty> Execute(kit::WindowHandle owner, TUserFieldDialogMode mode,
                                            const TUserFieldProperty& field,
                                            const std::vector<TUserFieldProperty>& rows,
                                            const std::vector<int>& groups = {});

  // The import's question for an unknown "X-" property (TImportQuestions::DefineField): add
  // mode with the property fixed and `message` shown above the fields, checked against the
  // phone book's definitions, centred over the form's owner window.
  // `for_all` (when given) tells whether the answer was "Define all" or "Skip all".
  std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                const std::vector<int>& groups,
                                                const std::string& message,
                                                bool* for_all = nullptr);

  kit::Panel* pnUserFieldMessage;
  kit::Label* lbUserFieldMessage;
  kit::Panel* pnUserField;
  kit::LabeledEdit* ledUserFieldName;
  kit::LabeledEdit* ledUserFieldVCardAttr;
  kit::Label* lbUserFieldGroup;
  kit::ComboBox* cbUserFieldGroup;
  kit::Label* lbUserFieldType;
  kit::ComboBox* cbUserFieldType;
  kit::Button* btOk;
  kit::Button* btCancel;
  kit::Button* btHelp;
  kit::Button* btDefineAll;  // shown in the import's question only
  kit::Button* btSkipAll;

 private:
  struct Call {
    TUserFieldDialogMode mode = TUserFieldDialogMode::kAdd;
    TUserFieldProperty field;
    const std::vector<TUserFieldProperty>* rows = nullptr;
    std::vector<int> groups;
    bool import = false;
  };

  std::optional<TUserFieldProperty> Run(kit::WindowHandle owner, Call call,
                                        const std::string& message, bool* for_all = nullptr);
  void LayOut(const std::string& message);
  void OnShow();
  bool Accept();
  bool Duplicates(const std::string& name, const std::string& attr);
  bool ConfirmGroupChange(int group);
  void Tell(TMessage message, const std::string& argument);

  const TLanguage& language_;
  TContactEditor& editor_;
  TfmMessage& message_box_;
  THelpOpener& help_;
  Call call_;
};

}  // namespace linnet
