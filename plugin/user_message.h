// How the plugin talks to the user: its own message box (ui/message_box.h), owned by the host's
// window. Before the windows exist (a failed start-up) a plain system message box stands in.
#pragma once

#include <string>

#include "ui/dialogs/message_box.h"

namespace linnet {

// Shows an error message with one OK button.
void ShowUserError(const std::string& text);

// Asks a question with the given buttons; the modal result of the button pressed (kit::mrYes,
// kit::mrNo, ...), kit::mrCancel when the box could not be shown.
kit::ModalResult AskUser(const std::string& text, TMessageButtons buttons,
                         TMessageButtons default_button);

}  // namespace linnet
