// The questions of an import, answered by the user through the plugin's windows.
#pragma once

#include "vcard/import_questions.h"

namespace linnet {

class TDialogImportQuestions : public TImportQuestions {
 public:
  // The custom-field dialog in its import mode, for an unknown "X-" property.
  std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                const std::vector<int>& groups,
                                                const std::string& message) override;
  TAnswer AskGroupConflict(int message_key, const std::string& text) override;
};

}  // namespace linnet
