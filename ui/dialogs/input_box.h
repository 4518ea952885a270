// The plugin's input box: asks for one line of text. OK keeps the box open until the text,
// trimmed, is not empty; Esc cancels (and, pressed in the edit, also drops the keyboard
// messages still waiting, so the key does not reach the host).
//
// One instance (fmInputBox) is created at start-up and reused.
#pragma once

#include <string>

#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;

class TfmInputBox : public kit::Form {
 public:
  explicit TfmInputBox(kit::Toolkit& toolkit);

  // Gives the buttons their captions now and whenever the language changes.
  void RegisterTexts(TLanguage& language);

  // Asks with `prompt` over `owner`, starting with `value`; on OK `value` becomes the entered
  // text (trimmed). Returns the modal result.
  kit::ModalResult InputText(kit::WindowHandle owner, const std::string& prompt,
                             std::string& value);

  kit::LabeledEdit* ledInputText;
  kit::Button* btOK;
  kit::Button* btCancel;
};

}  // namespace linnet
