// The plugin's own message box: buttons with captions of the current language, sized to its
// text, wrapped to half the width of the window it belongs to, centred over that window.
//
// One instance (fmMessage) is created at start-up and reused for every message; the buttons of a
// call exist only while it shows. Esc closes it with Cancel, No, Ignore or OK depending on the
// buttons (see ShowMessageBox); without one of those Esc does nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "settings/text_table.h"
#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;

// The button kinds of the box, one bit each; buttons are laid out in this order.
using TMessageButtons = std::uint16_t;
inline constexpr TMessageButtons kMbYes = 0x01;
inline constexpr TMessageButtons kMbYesToAll = 0x02;
inline constexpr TMessageButtons kMbNo = 0x04;
inline constexpr TMessageButtons kMbOK = 0x08;
inline constexpr TMessageButtons kMbCancel = 0x10;
inline constexpr TMessageButtons kMbIgnore = 0x20;
inline constexpr TMessageButtons kMbAbort = 0x40;
// The answers to a card that meets a stored contact; laid out before the others. Skip answers
// kit::mrIgnore, as Esc does where it is shown.
inline constexpr TMessageButtons kMbUpdate = 0x100;
inline constexpr TMessageButtons kMbReplace = 0x200;
inline constexpr TMessageButtons kMbKeepBoth = 0x400;
inline constexpr TMessageButtons kMbSkip = 0x800;

// The modal results of those buttons.
inline constexpr kit::ModalResult mrUpdate = 20;
inline constexpr kit::ModalResult mrReplace = 21;
inline constexpr kit::ModalResult mrKeepBoth = 22;

// The kind of message: the box shows the system's icon for it (a question mark for a
// confirmation), none for a custom one.
enum class TMessageKind { Warning, Error, Information, Confirmation, Custom };

class TfmMessage : public kit::Form {
 public:
  TfmMessage(kit::Toolkit& toolkit, const TLanguage& language);

  // Shows `text` with the given buttons, `default_button` (one of them) being the default, over
  // `owner` (the host's window or a dialog; 0: none), and returns the modal result of the
  // button pressed (mrYes, mrNo, ...), or of Esc or the close button.
  kit::ModalResult ShowMessageBox(kit::WindowHandle owner, const std::string& text,
                                  TMessageKind kind, TMessageButtons buttons,
                                  TMessageButtons default_button);
  // The same with a check box (chbForAll) between the text and the buttons, captioned
  // `check_caption`, which starts as `checked` and leaves its state there.
  kit::ModalResult ShowMessageBox(kit::WindowHandle owner, const std::string& text,
                                  TMessageKind kind, TMessageButtons buttons,
                                  TMessageButtons default_button, const std::string& check_caption,
                                  bool& checked);

  // The message as it was given (the label shows it broken into lines).
  std::string MessageText() const override { return message_; }

  kit::SystemIcon* imgMessageKind;
  kit::Label* lbMessage;

 private:
  std::string message_;
  struct ButtonKind {
    TMessageButtons kind;
    const char* name;
    TTextKey caption;
    kit::ModalResult result;
  };
  static const std::vector<ButtonKind>& Kinds();

  void LayOut(const std::string& text, TMessageKind kind);
  void CentreOverOwner();
  void OnKeyDown(int& key, kit::ShiftState shift);

  const TLanguage& language_;
  TMessageButtons buttons_ = 0;
  kit::CheckBox* check_ = nullptr;  // while a call with a check box shows
  std::optional<kit::Rect> owner_rect_;
  std::vector<kit::Button*> created_;
};

}  // namespace linnet
