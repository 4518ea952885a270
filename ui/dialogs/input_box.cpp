/*
 * Runs a one-line prompt as a modal form. InputText loads the edit, shows the form and copies the
 * edit back into the caller's string only after mrOk. The OK handler trims the text in place
 * before that, and turns away an empty one, so what InputText hands back on OK is already trimmed
 * and not empty.
 */
#include "ui/dialogs/input_box.h"

#include "base/text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "ui/common/program_name.h"

namespace linnet {

TfmInputBox::TfmInputBox(kit::Toolkit& toolkit) : Form(toolkit, "fmInputBox") {
  SetBorderStyle(kit::BorderStyle::Dialog);
  SetBorderWidth(8);
  SetKeyPreview(true);
  ledInputText = Add<kit::LabeledEdit>("ledInputText", {.left = 0, .top = 16, .width = 300});
  btOK = Add<kit::Button>("btOK", {.left = 144, .top = 48});
  btOK->SetCaption("OK");
  btOK->SetDefault(true);
  btOK->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = 225, .top = 48});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  SetAutoSize(true);
  SetScaled(true);  // the design grows with the display's resolution and the font

  // The button carries mrOk, so an empty text must reset the form's result to mrNone to keep the
  // box open: " a b " leaves as "a b", while "   " trims to "" and stays.
  btOK->on_click = [this] {
    ledInputText->SetText(std::string(Trim(ledInputText->Text())));
    if (ledInputText->Text().empty()) {
      SetModalResult(kit::mrNone);
      ledInputText->SetFocus();
    }
  };
  // The key itself is left unchanged, so Esc still reaches btCancel.
  ledInputText->on_key_down = [this](int& key, kit::ShiftState) {
    if (key == kit::kKeyEscape) this->toolkit().FlushKeys();
  };
  on_show = [this] {
    ledInputText->SetFocus();
    ledInputText->SelectAll();
  };
}

void TfmInputBox::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), btOK->Name(),
                           [this](const TLanguage& l) { btOK->SetCaption(l.Text(kDialogOk)); });
  language.RegisterControl(Name(), btCancel->Name(), [this](const TLanguage& l) {
    btCancel->SetCaption(l.Text(kDialogCancel));
  });
}

kit::ModalResult TfmInputBox::InputText(kit::WindowHandle owner, const std::string& prompt,
                                        std::string& value) {
  SetCaption(std::string(kProgramName));
  ledInputText->EditLabel().SetCaption(prompt);
  ledInputText->SetText(value);
  CentreOver(owner);
  const kit::ModalResult result = ShowModalFor(owner);
  // After Cancel the caller's text keeps its old value, whatever was typed.
  if (result == kit::mrOk) value = ledInputText->Text();
  return result;
}

}  // namespace linnet
