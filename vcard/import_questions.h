// The questions the import of "X-" properties asks the user. The plugin answers them with its
// dialogs (the custom-field dialog, the message box); tests answer them from a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/user_field.h"

namespace linnet {

class TImportQuestions {
 public:
  // Buttons of the group questions; kClosed when the box was closed without one.
  enum class TAnswer { kYes, kIgnore, kAbort, kClosed };

  virtual ~TImportQuestions() = default;

  // The custom-field dialog in its add mode, for an "X-" property that no custom field has.
  // `proposal` holds Name and vCardAttr (the property name), FieldGroup 14 and Type (a date
  // when the value reads as one); `groups` are the group choices to offer; `message` is shown
  // above the fields. Returns the definition as the user confirmed it (name, vCard property,
  // group, type), or nullopt when the user cancelled.
  virtual std::optional<TUserFieldProperty> DefineField(const TUserFieldProperty& proposal,
                                                        const std::vector<int>& groups,
                                                        const std::string& message) = 0;

  // A question with the buttons Yes, Ignore and Abort: message 37 (`message_key`), which
  // offers to widen the field's groups, or 38, which offers the contact-person group.
  virtual TAnswer AskGroupConflict(int message_key, const std::string& text) = 0;
};

}  // namespace linnet
