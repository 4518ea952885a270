#include "ui/kit/dialogs.h"

#include "ui/kit/backend.h"

namespace linnet::kit {

bool FontDialog::Execute() { return backend().RunFontDialog(*this); }

bool ColorDialog::Execute() { return backend().RunColorDialog(*this); }

bool SaveDialog::Execute() { return backend().RunSaveDialog(*this); }

}  // namespace linnet::kit
