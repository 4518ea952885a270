// How the entry points tell the user about a failure they must know of.
#pragma once

#include <string>

namespace linnet {

// Shows an error message with one OK button, owned by the host window.
void ShowUserError(const std::string& text);

}  // namespace linnet
