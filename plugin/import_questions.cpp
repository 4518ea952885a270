#include "plugin/import_questions.h"

#include "plugin/host_link.h"
#include "plugin/import_report.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/messages.h"
#include "ui/custom_fields/field_definition_dialog.h"

namespace linnet {
namespace {

std::string Message(const TLanguage& language, TMessage message,
                    std::initializer_list<std::string_view> args) {
  return FormatText(language.Message(message), args);
}

}  // namespace

bool TDialogImportQuestions::ConfirmImportMany(size_t count, const std::string& file_name,
                                               const TUndeclaredCodePage& code_page) {
  std::string text =
      Message(language_, TMessage::kImportManyContacts, {std::to_string(count), file_name});
  if (const std::string told = CodePageSentence(language_, code_page); !told.empty())
    text += "\n" + told;
  return host_.Ask(text, kMbYes | kMbNo, kMbYes) == kit::mrYes;
}

TImportQuestions::TReplaceAnswer TDialogImportQuestions::AskReplace(const std::string& name) {
  switch (host_.Ask(Message(language_, TMessage::kReplaceContact, {name}),
                    kMbYes | kMbYesToAll | kMbNo | kMbCancel, kMbYes)) {
    case kit::mrYes:
      return TReplaceAnswer::kYes;
    case kit::mrYesToAll:
      return TReplaceAnswer::kYesToAll;
    case kit::mrNo:
      return TReplaceAnswer::kNo;
    default:
      return TReplaceAnswer::kCancel;
  }
}

std::optional<TUserFieldProperty> TDialogImportQuestions::DefineField(
    const TUserFieldProperty& proposal, const std::vector<int>& groups,
    const std::string& message) {
  return field_dialog_.DefineField(proposal, groups, message);
}

std::optional<TUserFieldProperty> TDialogImportQuestions::DefineFieldForAll(
    const TUserFieldProperty& proposal, const std::vector<int>& groups, const std::string& message,
    TFieldScope& scope) {
  bool for_all = false;
  std::optional<TUserFieldProperty> field =
      field_dialog_.DefineField(proposal, groups, message, &for_all);
  scope = for_all ? TFieldScope::kAll : TFieldScope::kThis;
  return field;
}

TImportQuestions::TAnswer TDialogImportQuestions::AskGroupConflict(TMessage,
                                                                   const std::string& text) {
  switch (host_.Ask(text, kMbYes | kMbIgnore | kMbAbort, kMbYes)) {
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
