// Commands the plugin sends to the host's main window.
#pragma once

namespace linnet {

// Asks the host to reread its source panel after a change it cannot see.
void RereadSourcePanel();

}  // namespace linnet
