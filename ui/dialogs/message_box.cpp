#include "ui/dialogs/message_box.h"

#include <algorithm>
#include <cmath>

#include "base/text.h"
#include "settings/format_text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/message.h"
#include "ui/common/dialog_frame.h"
#include "ui/common/program_name.h"

namespace linnet {
namespace {

constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 108;  // a button and the gap to the next
constexpr int kButtonGap = 8;     // between the text and the buttons
constexpr int kCheckHeight = 17;
constexpr int kIconGap = 12;  // between the icon and the text

kit::SystemIconKind IconOf(TMessageKind kind) {
  switch (kind) {
    case TMessageKind::Warning:
      return kit::SystemIconKind::Warning;
    case TMessageKind::Error:
      return kit::SystemIconKind::Error;
    case TMessageKind::Information:
      return kit::SystemIconKind::Information;
    case TMessageKind::Confirmation:
      return kit::SystemIconKind::Question;
    case TMessageKind::Custom:
      break;
  }
  return kit::SystemIconKind::None;
}

// The text broken into lines at blanks only, each line at most `width` wide where its words
// allow. The window system would also break after a hyphen: inside a path or a name.
std::string WrapAtBlanks(kit::Backend& backend, const kit::Font& font, const std::string& text,
                         int width) {
  std::string out;
  bool first = true;
  for (const std::string& paragraph : Split(ReplaceAll(text, "\r\n", "\n"), "\n")) {
    if (!first) out += "\r\n";
    first = false;
    std::string line;
    for (const std::string& word : Split(paragraph, " ")) {
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && backend.MeasureText(font, longer, 0, kit::kTextNoPrefix).width > width) {
        out += line + "\r\n";
        line = word;
      } else {
        line = longer;
      }
    }
    out += line;
  }
  return out;
}

}  // namespace

const std::vector<TfmMessage::ButtonKind>& TfmMessage::Kinds() {
  static const std::vector<ButtonKind> kinds{
      {kMbUpdate, "btUpdate", kDialogUpdate, mrUpdate},
      {kMbReplace, "btReplace", kDialogReplace, mrReplace},
      {kMbKeepBoth, "btKeepBoth", kDialogKeepBoth, mrKeepBoth},
      {kMbSkip, "btSkip", kDialogSkip, kit::mrIgnore},
      {kMbYes, "btYes", kDialogYes, kit::mrYes},
      {kMbYesToAll, "btYesToAll", kDialogYesToAll, kit::mrYesToAll},
      {kMbNo, "btNo", kDialogNo, kit::mrNo},
      {kMbOK, "btOK", kDialogOk, kit::mrOk},
      {kMbCancel, "btCancel", kDialogCancel, kit::mrCancel},
      {kMbIgnore, "btIgnore", kDialogSkip, kit::mrIgnore},
      {kMbAbort, "btAbort", kDialogAbort, kit::mrAbort},
  };
  return kinds;
}

TfmMessage::TfmMessage(kit::Toolkit& toolkit, const TLanguage& language)
    : Form(toolkit, "fmMessage"), language_(language) {
  MakeFixedDialog(*this);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  SetIcon(1005, 16);
  imgMessageKind = Add<kit::SystemIcon>("imgMessageKind", {.left = 0, .top = 0});
  lbMessage = Add<kit::Label>("lbMessage");
  lbMessage->SetAlignment(kit::Alignment::Left);
  // A message names paths and values as they are; "&" is no accelerator here.
  lbMessage->SetShowAccelChar(false);
  SetAutoSize(true);
  SetScaled(true);  // the border grows with the display's resolution and the font
  on_show = [this] { SetCaption(FormatText(language_.Text(kMessageBoxCaption), {kProgramName})); };
  on_activate = [this] { CentreOverOwner(); };
  on_key_down = [this](int& key, kit::ShiftState shift) { OnKeyDown(key, shift); };
}

void TfmMessage::CentreOverOwner() {
  if (owner_rect_) CentreOver(*owner_rect_);
}

void TfmMessage::OnKeyDown(int& key, kit::ShiftState shift) {
  (void)shift;
  if (key != kit::kKeyEscape) return;
  // Checked in this order; the last rule that matches decides.
  kit::ModalResult result = kit::mrNone;
  if (buttons_ & kMbCancel) result = kit::mrCancel;
  if (buttons_ & kMbNo) result = kit::mrNo;
  if (buttons_ & (kMbIgnore | kMbSkip)) result = kit::mrIgnore;
  if (buttons_ == kMbOK) result = kit::mrOk;
  if (result == kit::mrNone) return;
  SetModalResult(result);
  key = 0;
}

void TfmMessage::LayOut(const std::string& text, TMessageKind kind) {
  const int row_width = Px(kButtonStep) * static_cast<int>(created_.size()) - Px(kButtonGap);
  const int border = BorderWidth();
  // The kind's icon at the top left, the text beside it.
  imgMessageKind->SetIcon(IconOf(kind));
  imgMessageKind->SetVisible(imgMessageKind->Icon() != kit::SystemIconKind::None);
  const int text_left = imgMessageKind->Visible() ? imgMessageKind->Right() + Px(kIconGap) : 0;

  // The text on one line first; broken at its blanks to half the owner's width when it would not
  // fit there (a word longer than that, a path, keeps a line of its own).
  message_ = text;
  lbMessage->SetAutoSize(true);
  lbMessage->SetWordWrap(false);
  lbMessage->SetBounds(text_left, 0, lbMessage->Width(), lbMessage->Height());
  lbMessage->SetCaption(text);
  int width = lbMessage->Width();
  if (owner_rect_ && owner_rect_->Width() / 2.0 < text_left + lbMessage->Width() + 2 * border) {
    // Rounded half to even, as the platform's rounding does.
    width = static_cast<int>(std::nearbyint(owner_rect_->Width() / 2.0 - 2 * border - text_left));
    lbMessage->SetCaption(WrapAtBlanks(toolkit().backend(), lbMessage->GetFont(), text, width));
  }
  // At least as wide as the buttons with a border's room on each side; the height follows.
  lbMessage->SetAutoSize(false);
  const int client_width =
      std::max(text_left + std::max(width, lbMessage->Width()), row_width + 2 * border);
  lbMessage->SetWidth(client_width - text_left);
  lbMessage->SetHeight(lbMessage->TextSize().height);
  const int text_bottom =
      std::max(lbMessage->Bottom(), imgMessageKind->Visible() ? imgMessageKind->Bottom() : 0);

  int top = text_bottom + Px(kButtonGap);
  if (check_) {
    // Below the text, as high as its caption in the box's font and never lower than designed.
    const int height = std::max(
        Px(kCheckHeight), toolkit().TextExtent(check_->GetFont(), check_->Caption()).height + 4);
    check_->SetBounds(text_left, top, client_width - text_left, height);
    top = check_->Bottom() + Px(kButtonGap);
  }
  // The buttons at the bottom right, in their fixed order.
  const int shift = client_width - row_width;
  for (kit::Button* button : created_)
    button->SetBounds(button->Left() + shift, top, button->Width(), button->Height());
  SetClientSize(client_width, created_.empty() ? top - Px(kButtonGap) : created_.front()->Bottom());
}

kit::ModalResult TfmMessage::ShowMessageBox(kit::WindowHandle owner, const std::string& text,
                                            TMessageKind kind, TMessageButtons buttons,
                                            TMessageButtons default_button,
                                            const std::string& check_caption, bool& checked) {
  check_ = Add<kit::CheckBox>("chbForAll");
  check_->SetCaption(check_caption);
  check_->SetChecked(checked);
  struct Drop {
    TfmMessage& box;
    bool& checked;
    ~Drop() {
      checked = box.check_->Checked();
      box.Remove(box.check_);
      box.check_ = nullptr;
    }
  } drop{*this, checked};
  return ShowMessageBox(owner, text, kind, buttons, default_button);
}

kit::ModalResult TfmMessage::ShowMessageBox(kit::WindowHandle owner, const std::string& text,
                                            TMessageKind kind, TMessageButtons buttons,
                                            TMessageButtons default_button) {
  buttons_ = buttons;
  owner_rect_ = toolkit().OwnerRect(owner);
  for (const ButtonKind& button : Kinds()) {
    if (!(buttons & button.kind)) continue;
    const int left = Px(kButtonStep) * static_cast<int>(created_.size());
    kit::Button* created = Add<kit::Button>(
        button.name, {.left = left, .width = Px(kButtonWidth), .height = Px(kButtonHeight)});
    created->SetCaption(language_.Text(button.caption));
    created->SetModalResult(button.result);
    created->SetDefault(button.kind == default_button);
    // The default button also has the focus, as in the system's message boxes.
    if (button.kind == default_button) created->SetFocus();
    created_.push_back(created);
  }
  LayOut(text, kind);
  CentreOverOwner();

  // The buttons of this call go however the showing ends.
  struct RemoveButtons {
    TfmMessage& box;
    ~RemoveButtons() {
      for (kit::Button* button : box.created_) box.Remove(button);
      box.created_.clear();
    }
  } remove{*this};
  return ShowModalFor(owner);
}

}  // namespace linnet
