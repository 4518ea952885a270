#include "plugin/import_questions.h"

#include "plugin/module_state.h"
#include "plugin/user_message.h"
#include "ui/edit_user_field.h"

namespace linnet {

std::optional<TUserFieldProperty> TDialogImportQuestions::DefineField(const TUserFieldProperty&,
                                                                      const std::vector<int>&,
                                                                      const std::string&) {
  return std::nullopt;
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
