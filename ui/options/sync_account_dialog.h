// The dialog of one sync account: the server's address, the user name and the password. The
// password edit starts empty every time; for an account with a stored password a line says so,
// and only a password typed there replaces it (nothing is ever read back into the edit).
//
// One instance (fmSyncAccount) is created at start-up and reused by the configuration dialog.
#pragma once

#include <string>

#include "ui/kit/kit.h"

namespace linnet {

class TLanguage;

class TfmSyncAccount : public kit::Form {
 public:
  explicit TfmSyncAccount(kit::Toolkit& toolkit);

  void RegisterTexts(TLanguage& language);

  struct TEntry {
    std::string Server;
    std::string User;
    std::string Password;  // typed in this showing; empty: keep the stored one
  };
  // Shows the dialog over `owner` with `entry`'s address and user; on OK `entry` takes what was
  // entered. `password_stored` shows the line that a password is kept.
  kit::ModalResult Ask(kit::WindowHandle owner, TEntry& entry, bool password_stored);

  kit::LabeledEdit* ledServer;
  kit::LabeledEdit* ledUser;
  kit::LabeledEdit* ledPassword;
  kit::Label* lbPasswordStored;
  kit::Button* btOK;
  kit::Button* btCancel;
};

}  // namespace linnet
