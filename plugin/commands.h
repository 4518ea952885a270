// The commands the host starts with FsExecuteFileW: opening an item ("open"), its properties
// ("properties"), and commands typed on the host's command line ("quote ...").
// Each command shows one of the module's windows; after a change the host cannot see, the host
// is asked to reread its panel. The exported function picks the command (CommandFor) and hands it
// what it works with; the commands of their own units are edit_commands.h, mail_command.h,
// export_command.h and sync_command.h, those of the view window and the configuration are here.
#pragma once

#include <string>

#include "platform/host_window.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TfmShowItem;
class TfmMainOptions;

enum class TCommand { kNone, kView, kEdit, kCreate, kConfig, kMail, kExport, kSync };

// Which command a verb starts on `remote`.
TCommand CommandFor(const TFileSystem& fs, const std::string& remote, const std::string& verb);

// "properties" on ".." comes with the Alt key still down in the host: releases it there first
// (`window` is the window the host passed).
void ReleaseHostAltKey(platform::WindowHandle window, const std::string& remote,
                       const std::string& verb);

// Shows the contact at `remote` in the view window; the host's `window` is asked to reread its
// source panel when the window changed it.
void ViewContactCommand(const TFileSystem& fs, TfmShowItem& form, platform::WindowHandle window,
                        const std::string& remote);

// Shows the configuration over the host's window; the panel is reread after OK.
void ConfigCommand(THostLink& host, TfmMainOptions& form);

}  // namespace linnet
