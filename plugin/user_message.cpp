#include "plugin/user_message.h"

#include "platform/host_window.h"
#include "plugin/module_state.h"

namespace linnet {

void ShowUserError(const std::string& text) {
  platform::ShowSystemMessage(Module().HostWindow, "Linnet", text);
}

}  // namespace linnet
