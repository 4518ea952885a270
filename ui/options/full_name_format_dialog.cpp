/*
 * Runs a modal editor for one format string and shows, as the user types, the name that the format
 * gives. The constructor builds the controls and wires their events, RegisterTexts hands the
 * language a callback for captions and hints, and Execute loads a format, shows the form and
 * returns the result. The edit box holds the working copy of the format: the buttons write into
 * it, its change event redraws the sample, and OkClick reads it to decide whether the dialog may
 * close.
 */
#include "ui/options/full_name_format_dialog.h"

#include "base/utf.h"
#include "settings/format_text.h"
#include "settings/full_name.h"
#include "settings/language.h"
#include "settings/settings.h"
#include "settings/texts/dialog.h"
#include "settings/texts/edit_contact.h"
#include "settings/texts/edit_formats.h"
#include "settings/texts/messages.h"
#include "ui/common/dialog_frame.h"
#include "ui/dialogs/help_opener.h"
#include "ui/dialogs/message_box.h"

namespace linnet {
namespace {

constexpr int kWidth = 296;

struct Placeholder {
  char letter;
  TTextKey field;  // the contact field whose name is the button's hint
};
// Entry i serves button i for its letter, position and hint, so the count must match
// btPlaceholders. At 28 pixels apart the sixth button spans 140 to 166, clear of btSquare at 180.
constexpr std::array<Placeholder, 6> kPlaceholders{{{'P', kEditContactPrefix},
                                                    {'F', kEditContactFirstName},
                                                    {'M', kEditContactMiddleName},
                                                    {'L', kEditContactLastName},
                                                    {'S', kEditContactSuffix},
                                                    {'N', kEditContactNickname}}};

}  // namespace

TfmFormat::TfmFormat(kit::Toolkit& toolkit, const TLanguage& language, const TSettings& settings,
                     TfmMessage& message_box, THelpOpener& help)
    : Form(toolkit, "fmFormat"),
      language_(language),
      settings_(settings),
      message_box_(message_box),
      help_(help) {
  MakeFixedDialog(*this);
  SetShowHint(true);
  SetIcon(1004, 16);

  ledFullNameFormat =
      Add<kit::LabeledEdit>("ledFullNameFormat", {.left = 0, .top = 16, .width = kWidth});
  bbtFullNameFormatDefault = Add<kit::BitButton>(
      "bbtFullNameFormatDefault", {.left = kWidth - 16, .top = 0, .width = 16, .height = 14});
  bbtFullNameFormatDefault->SetGlyphResource("IDB_DEFAULTS");
  lbFullNameSample = Add<kit::Label>("lbFullNameSample", {.left = 0, .top = 45});
  pnFullNameSample =
      Add<kit::Panel>("pnFullNameSample", {.left = 0, .top = 61, .width = kWidth, .height = 23});
  pnFullNameSample->SetBevels(kit::Bevel::Lowered, kit::Bevel::None);
  pnFullNameSample->SetAlignment(kit::Alignment::Left);
  for (size_t i = 0; i < kPlaceholders.size(); ++i) {
    // The letter makes both the control name and the caption: 'P' gives btFormatP and "%P".
    const std::string letter(1, kPlaceholders[i].letter);
    kit::Button* button =
        Add<kit::Button>("btFormat" + letter,
                         {.left = 28 * static_cast<int>(i), .top = 95, .width = 26, .height = 24});
    button->SetCaption("%" + letter);
    // Inserts the caption itself, so what the button shows is what the format gets. RegisterTexts
    // must therefore leave these captions alone and translate just the hints.
    button->on_click = [this, button] { Insert(button->Caption()); };
    btPlaceholders[i] = button;
  }
  btSquare = Add<kit::Button>("btSquare", {.left = 180, .top = 95, .width = 40, .height = 24});
  btSquare->SetCaption("[  ]");
  btOk = Add<kit::Button>("btOk", {.left = kWidth - 241, .top = 140});
  btOk->SetCaption("OK");
  btOk->SetDefault(true);
  btOk->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = kWidth - 158, .top = 140});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  btHelp = Add<kit::Button>("btHelp", {.left = kWidth - 75, .top = 140});
  btHelp->SetCaption("Help");
  SetAutoSize(true);
  // Has to follow the loop that fills btPlaceholders, because the override goes through those
  // pointers.
  LayOutForFont();
  SetScaled(true);  // a larger display font scales the whole design

  ledFullNameFormat->on_change = [this] { UpdateSample(); };
  ledFullNameFormat->on_key_down = [this](int& key, kit::ShiftState) {
    if (key == kit::kKeyEscape) this->toolkit().FlushKeys();
  };
  bbtFullNameFormatDefault->on_click = [this] {
    ledFullNameFormat->SetText(std::string(TFormats::DefaultFullName));
    ledFullNameFormat->SetFocus();
  };
  // With "%M" selected the edit gets "[%M]"; with nothing selected it gets an empty pair.
  btSquare->on_click = [this] { Insert("[" + ledFullNameFormat->SelText() + "]"); };
  btOk->on_click = [this] { OkClick(); };
  btHelp->on_click = [this] { help_.OpenHelp(Handle(), "format"); };
  on_key_down = [this](int& key, kit::ShiftState) {
    if (key != kit::kKeyF1) return;
    // Zero marks the key as handled; the click then takes the same path as the mouse.
    key = 0;
    btHelp->Click();
  };
  on_show = [this] {
    ledFullNameFormat->SetFocus();
    UpdateSample();
  };
}

void TfmFormat::LayOutForFont() {
  for (kit::Button* button : btPlaceholders)
    button->SetFont(kit::Font{.name = "MS Sans Serif", .size = GetFont().size});
}

void TfmFormat::RegisterTexts(TLanguage& language) {
  // The callback keeps this, so the form must live as long as the language may call it.
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    SetCaption(l.Text(kEditFormatsFullNameFormat));
    ledFullNameFormat->EditLabel().SetCaption(l.Text(kEditFormatsFullNameFormat));
    lbFullNameSample->SetCaption(l.Text(kEditFormatsSample));
    bbtFullNameFormatDefault->SetHint(l.Text(kDialogDefault));
    btSquare->SetHint(l.Text(kEditFormatsSquareBrackets));
    for (size_t i = 0; i < kPlaceholders.size(); ++i)
      btPlaceholders[i]->SetHint(l.Text(kPlaceholders[i].field));
    btOk->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
    btHelp->SetCaption(l.Text(kDialogHelp));
    // The sample parts are texts of the language too.
    UpdateSample();
  });
}

std::optional<std::string> TfmFormat::Execute(kit::WindowHandle owner, const std::string& format) {
  ledFullNameFormat->SetText(format);
  UpdateSample();
  CentreOver(owner);
  if (ShowModal() != kit::mrOk) return std::nullopt;
  return ledFullNameFormat->Text();
}

std::string TfmFormat::SampleName(const std::string& format) const {
  // The parts go in as first, middle, last, prefix, suffix, nickname, which is not the order of
  // kPlaceholders. They all come from the same Text call, so the compiler would not notice a swap.
  return BuildName(
      settings_, language_.Text(kEditFormatsSampleFirstName),
      language_.Text(kEditFormatsSampleMiddleName), language_.Text(kEditFormatsSampleLastName),
      language_.Text(kEditFormatsSamplePrefix), language_.Text(kEditFormatsSampleSuffix),
      language_.Text(kEditFormatsSampleNickname), kNoPartOmitted, format);
}

void TfmFormat::UpdateSample() {
  pnFullNameSample->SetCaption(SampleName(ledFullNameFormat->Text()));
}

void TfmFormat::Insert(const std::string& text) {
  // Replaces the selection, or inserts at the caret when there is none. The caret is read before
  // the focus moves and restored after it, so that focusing cannot leave text selected for the
  // next insertion to overwrite.
  ledFullNameFormat->SetSelText(text);
  const int caret = ledFullNameFormat->SelStart();
  ledFullNameFormat->SetFocus();
  ledFullNameFormat->SetSelStart(caret);
}

// Runs with the button's mrOk already in force. Returning early lets the dialog close with it;
// leaving the switch by break takes it back.
void TfmFormat::OkClick() {
  const std::string format = ledFullNameFormat->Text();
  switch (CheckFullNameFormat(format)) {
    case TFullNameFormatCheck::kAccepted:
      return;
    case TFullNameFormatCheck::kNoPlaceholder:
      message_box_.ShowMessageBox(Handle(), language_.Message(TMessage::kFormatNoPlaceholder),
                                  TMessageKind::Warning, kMbOK, kMbOK);
      break;
    case TFullNameFormatCheck::kNoFirstOrLastName:
      if (message_box_.ShowMessageBox(
              Handle(),
              FormatText(language_.Message(TMessage::kFormatNoFirstOrLastName), {"%F %L"}),
              TMessageKind::Confirmation, kMbYes | kMbNo, kMbYes) == kit::mrYes)
        return;
      break;
  }
  // Reached after a refused format or a No to the question. Clearing the result keeps the dialog
  // open with the text as typed.
  SetModalResult(kit::mrNone);
  ledFullNameFormat->SetFocus();
}

}  // namespace linnet
