// The questions of an import, answered by the user through the plugin's windows: the message box
// (owned by the host's window) and the custom-field dialog.
#pragma once

#include "vcard/import_questions.h"

namespace linnet {

class THostLink;
class TLanguage;
class TfmEditUserField;

class TDialogImportQuestions : public TImportQuestions {
 public:
  // `language` gives the questions' texts; `field_dialog` is the custom-field dialog.
  TDialogImportQuestions(THostLink& host, const TLanguage& language, TfmEditUserField& field_dialog)
      : host_(host), language_(language), field_dialog_(field_dialog) {}

  // Message 22, with the code page of text without a character set on a line of its own where
  // the reader chose it.
  bool ConfirmImportMany(size_t count, const std::string& file_name,
                         const TUndeclaredCodePage& code_page) override;
  // Messages 58 or 59 with the buttons Update, Replace, Keep both, Skip and Cancel and the
  // check box "for all".
  TExistingChoice AskExistingContact(const std::string& stored, const std::string& card_name,
                                     bool same_person) override;
  // The custom-field dialog in its import mode, for an unknown "X-" property.
  std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                const std::vector<int>& groups,
                                                const std::string& message) override;
  // The same with its buttons "Define all" and "Skip all".
  std::optional<TUserFieldProperty> DefineFieldForAll(const TUserFieldProperty& proposal,
                                                      const std::vector<int>& groups,
                                                      const std::string& message,
                                                      TFieldScope& scope) override;
  TAnswer AskGroupConflict(TMessage message, const std::string& text) override;

 private:
  THostLink& host_;
  const TLanguage& language_;
  TfmEditUserField& field_dialog_;
};

}  // namespace linnet
