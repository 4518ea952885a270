/*
 * Hands the platform layer a window message with the reread command, aimed at the host window in
 * the module state.
 */
#include "plugin/host_commands.h"

#include "platform/host_window.h"
#include "plugin/host_api.h"
#include "plugin/module_state.h"

namespace linnet {

void RereadSourcePanel() {
  platform::PostWindowMessage(Module().HostWindow, host::kHostCommandMessage,
                              host::kHostCommandRereadSource, 0);
}

}  // namespace linnet
