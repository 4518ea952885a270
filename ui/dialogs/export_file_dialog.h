// The export's choice of a file: a window that is never shown itself and owns the platform's
// save dialog (asking before an existing file is overwritten), shown over the host's window.
//
// One instance (fmExportFile) lives from module attach to detach; the export command fills the
// dialog's fields and shows it.
#pragma once

#include "ui/kit/kit.h"

namespace linnet {

class TfmExportFile : public kit::Form {
 public:
  TfmExportFile(kit::Toolkit& toolkit, kit::WindowHandle host_window);

  kit::SaveDialog* sdSaveDialog;
};

}  // namespace linnet
