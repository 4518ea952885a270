#include "ui/options/sync_account_dialog.h"

#include "base/text.h"
#include "settings/language.h"
#include "settings/texts/dialog.h"
#include "settings/texts/options.h"
#include "ui/common/dialog_frame.h"

namespace linnet {
namespace {

constexpr int kWidth = 320;

}  // namespace

TfmSyncAccount::TfmSyncAccount(kit::Toolkit& toolkit) : Form(toolkit, "fmSyncAccount") {
  MakeFixedDialog(*this);
  SetFont(kit::Font{.name = "Tahoma", .size = 8});
  ledServer = Add<kit::LabeledEdit>("ledServer", {.left = 0, .top = 16, .width = kWidth});
  ledUser = Add<kit::LabeledEdit>("ledUser", {.left = 0, .top = 60, .width = kWidth});
  ledPassword = Add<kit::LabeledEdit>("ledPassword", {.left = 0, .top = 104, .width = kWidth});
  ledPassword->SetPassword(true);
  lbPasswordStored =
      Add<kit::Label>("lbPasswordStored", {.left = 0, .top = 130, .width = kWidth, .height = 28});
  lbPasswordStored->SetAutoSize(false);
  lbPasswordStored->SetWordWrap(true);
  btOK = Add<kit::Button>("btOK", {.left = kWidth - 156, .top = 164});
  btOK->SetCaption("OK");
  btOK->SetDefault(true);
  btOK->SetModalResult(kit::mrOk);
  btCancel = Add<kit::Button>("btCancel", {.left = kWidth - 75, .top = 164});
  btCancel->SetCaption("Cancel");
  btCancel->SetCancel(true);
  btCancel->SetModalResult(kit::mrCancel);
  SetAutoSize(true);
  SetScaled(true);

  btOK->on_click = [this] {
    ledServer->SetText(std::string(Trim(ledServer->Text())));
    ledUser->SetText(std::string(Trim(ledUser->Text())));
    if (ledServer->Text().empty()) {
      SetModalResult(kit::mrNone);
      ledServer->SetFocus();
    }
  };
  on_show = [this] { ledServer->SetFocus(); };
}

void TfmSyncAccount::RegisterTexts(TLanguage& language) {
  language.RegisterControl(Name(), Name(), [this](const TLanguage& l) {
    SetCaption(l.Text(kOptionsSyncAccountCaption));
    ledServer->EditLabel().SetCaption(l.Text(kOptionsSyncServerAddress));
    ledUser->EditLabel().SetCaption(l.Text(kOptionsSyncUserName));
    ledPassword->EditLabel().SetCaption(l.Text(kOptionsSyncPassword));
    lbPasswordStored->SetCaption(l.Text(kOptionsSyncPasswordStored));
    btOK->SetCaption(l.Text(kDialogOk));
    btCancel->SetCaption(l.Text(kDialogCancel));
  });
}

kit::ModalResult TfmSyncAccount::Ask(kit::WindowHandle owner, TEntry& entry, bool password_stored) {
  ledServer->SetText(entry.Server.empty() ? "https://" : entry.Server);
  ledUser->SetText(entry.User);
  ledPassword->SetText("");
  lbPasswordStored->SetVisible(password_stored);
  CentreOver(owner);
  const kit::ModalResult result = ShowModalFor(owner);
  if (result == kit::mrOk) entry = {ledServer->Text(), ledUser->Text(), ledPassword->Text()};
  // The typed password leaves the edit with the showing.
  ledPassword->SetText("");
  return result;
}

}  // namespace linnet
