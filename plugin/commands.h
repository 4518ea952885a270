// The commands the host starts with FsExecuteFileW: opening an item ("open"), its properties
// ("properties"), and commands typed on the host's command line ("quote ...").
// Each command shows one of the module's windows; after a change the host cannot see, the host
// is asked to reread its panel.
#pragma once

#include <string>

#include "platform/host_window.h"

namespace linnet {

class TFileSystem;
class THostLink;
class TVCardFile;
class TfmShowItem;
class TfmEditItem;
class TfmMainOptions;
class TfmExportFile;
namespace kit {
class Toolkit;
}  // namespace kit

// What the commands work with besides the path model: the host, the windows they show, the
// vCard writer of the export, the host's text mode of its file list (for the e-mail command).
struct TCommandContext {
  THostLink& Host;
  kit::Toolkit& Toolkit;
  TfmShowItem& ShowItem;
  TfmEditItem& EditItem;
  TfmMainOptions& MainOptions;
  TfmExportFile& ExportFile;
  TVCardFile& VCardFile;
  int GetTextMode = 1;
};

enum class TCommand { kNone, kView, kEdit, kCreate, kConfig, kMail, kExport, kSync };

// Which command a verb starts on `remote`.
TCommand CommandFor(TFileSystem& fs, const std::string& remote, const std::string& verb);

// Runs the command; `window` is the window the host passed.
void ExecuteFile(TFileSystem& fs, const TCommandContext& context, platform::WindowHandle window,
                 const std::string& remote, const std::string& verb);

}  // namespace linnet
