/*
 * Routes messages and questions to the plugin's own box, with the host's window as owner, and
 * copes with that box not existing.
 */
#include "plugin/user_message.h"

#include "platform/host_window.h"
#include "plugin/module_state.h"

namespace linnet {

void ShowUserError(const std::string& text) {
  auto& state = Module();
  if (state.fmMessage) {
    state.fmMessage->ShowMessageBox(state.HostWindow, text, TMessageKind::Error, kMbOK, kMbOK);
  } else {
    platform::ShowSystemMessage(state.HostWindow, "Linnet", text);
  }
}

kit::ModalResult AskUser(const std::string& text, TMessageButtons buttons,
                         TMessageButtons default_button) {
  auto& state = Module();
  // With no box to ask in, the caller gets the same answer as when the user cancels.
  if (!state.fmMessage) return kit::mrCancel;
  return state.fmMessage->ShowMessageBox(state.HostWindow, text, TMessageKind::Confirmation,
                                         buttons, default_button);
}

}  // namespace linnet
