#include "plugin/import_questions.h"

#include "plugin/module_state.h"
#include "plugin/user_message.h"
#include "ui/custom_fields/field_definition_dialog.h"

namespace linnet {

std::optional<TUserFieldProperty> TDialogImportQuestions::DefineField(
    const TUserFieldProperty& proposal, const std::vector<int>& groups,
    const std::string& message) {
  // Without the dialog (a phone book that could not be opened has none) the property is left
  // without a field, as when the user cancels.
  TfmEditUserField* dialog = Module().fmEditUserField.get();
  if (!dialog) return std::nullopt;
  return dialog->DefineField(proposal, groups, message);
}

TImportQuestions::TAnswer TDialogImportQuestions::AskGroupConflict(int, const std::string& text) {
  switch (AskUser(text, kMbYes | kMbIgnore | kMbAbort, kMbYes)) {
    case kit::mrYes:
      return TAnswer::kYes;
    case kit::mrIgnore:
      return TAnswer::kIgnore;
    case kit::mrAbort:
      return TAnswer::kAbort;
    default:
      return TAnswer::kClosed;
  }
}

}  // namespace linnet
