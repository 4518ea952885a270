/*
 * Puts the importer's questions to the user and turns the button pressed into the answer the
 * import works with. Questions with fixed buttons go through THostLink::Ask, those about unknown
 * properties to the custom-field dialog. The object holds only references, so the host link, the
 * language and the dialog must outlive it.
 */
#include "plugin/import_questions.h"

#include "plugin/host_link.h"
#include "plugin/import_report.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/messages.h"
#include "store/virtual_path.h"
#include "ui/custom_fields/field_definition_dialog.h"

namespace linnet {
namespace {

// The arguments are views: a temporary such as std::to_string(count) lives until the end of the
// caller's full expression, long enough for the new string to be built.
std::string Message(const TLanguage& language, TMessage message,
                    std::initializer_list<std::string_view> args) {
  return FormatText(language.Message(message), args);
}

}  // namespace

bool TDialogImportQuestions::ConfirmImportMany(size_t count, const std::string& file_name,
                                               const TUndeclaredCodePage& code_page) {
  std::string text =
      Message(language_, TMessage::kImportManyContacts, {std::to_string(count), file_name});
  // The sentence is empty when there is no code page worth naming, and then no blank line is
  // added.
  if (const std::string told = CodePageSentence(language_, code_page); !told.empty())
    text += "\n" + told;
  // Anything but Yes declines, including the mrCancel that Ask gives when there is no message box.
  return host_.Ask(text, kMbYes | kMbNo, kMbYes) == kit::mrYes;
}

TImportQuestions::TExistingChoice TDialogImportQuestions::AskExistingContact(
    const std::string& stored, const std::string& card_name, bool same_person) {
  const TMessage message = same_person ? TMessage::kSamePersonStored : TMessage::kNamesakeStored;
  TExistingChoice choice;
  // Ask writes the check box's state straight into choice.ForAll. The default button follows the
  // case: merge for the same person, keep both for a mere namesake.
  const kit::ModalResult result = host_.Ask(
      Message(language_, message, {DisplayPath(stored), card_name}),
      kMbUpdate | kMbReplace | kMbKeepBoth | kMbSkip | kMbCancel,
      same_person ? kMbUpdate : kMbKeepBoth, language_.Text(kDialogForAll), choice.ForAll);
  switch (result) {
    case mrUpdate:
      choice.Answer = TExistingAnswer::kUpdate;
      break;
    case mrReplace:
      choice.Answer = TExistingAnswer::kReplace;
      break;
    case mrKeepBoth:
      choice.Answer = TExistingAnswer::kKeepBoth;
      break;
    // Cancel ends the whole import, while Skip passes over this one card. A missing message box
    // also lands here, so no stored contact is changed unasked.
    case kit::mrCancel:
      choice.Answer = TExistingAnswer::kCancel;
      break;
    default:  // Skip, Esc
      choice.Answer = TExistingAnswer::kSkip;
      break;
  }
  return choice;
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
  // The scope is set even when no field comes back, so that a refusal can hold for all further
  // properties too.
  scope = for_all ? TFieldScope::kAll : TFieldScope::kThis;
  return field;
}

// The message number goes unused because `text` is already complete.
TImportQuestions::TAnswer TDialogImportQuestions::AskGroupConflict(TMessage,
                                                                   const std::string& text) {
  switch (host_.Ask(text, kMbYes | kMbIgnore | kMbAbort, kMbYes)) {
    case kit::mrYes:
      return TAnswer::kYes;
    case kit::mrIgnore:
      return TAnswer::kIgnore;
    case kit::mrAbort:
      return TAnswer::kAbort;
    // Any other result, such as mrCancel, is reported apart from the Abort button.
    default:
      return TAnswer::kClosed;
  }
}

}  // namespace linnet
