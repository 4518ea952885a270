/*
 * Sets the save dialog's options once, at construction, so code that shows it later need not
 * repeat them.
 */
#include "ui/dialogs/export_file_dialog.h"

namespace linnet {

TfmExportFile::TfmExportFile(kit::Toolkit& toolkit, kit::WindowHandle host_window)
    : Form(toolkit, "fmExportFile") {
  SetOwnerWindow(host_window);
  sdSaveDialog = AddComponent<kit::SaveDialog>("sdSaveDialog");
  sdSaveDialog->overwrite_prompt = true;
  sdSaveDialog->hide_read_only = true;
  sdSaveDialog->enable_sizing = true;
}

}  // namespace linnet
