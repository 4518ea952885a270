// The commands the host starts with FsExecuteFileW: opening an item ("open"), its properties
// ("properties"), and commands typed on the host's command line ("quote ...").
//
// Built so far: viewing a contact. The commands whose windows do not exist yet (creating and
// editing a contact, the configuration, e-mail and export) are recognised and do nothing.
#pragma once

#include <string>

#include "platform/host_window.h"

namespace linnet {

class TFileSystem;

enum class TCommand { kNone, kView, kEdit, kCreate, kConfig, kMail, kExport };

// Which command a verb starts on `remote`.
TCommand CommandFor(TFileSystem& fs, const std::string& remote, const std::string& verb);

// Runs the command; `window` is the window the host passed.
void ExecuteFile(TFileSystem& fs, platform::WindowHandle window, const std::string& remote,
                 const std::string& verb);

}  // namespace linnet
