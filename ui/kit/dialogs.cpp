/*
 * Passes each dialog object to the backend of its form's toolkit, which runs it and reports the
 * result.
 */
#include "ui/kit/dialogs.h"

#include "ui/kit/form.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

bool FontDialog::Execute() { return form().toolkit().backend().RunFontDialog(*this); }

bool ColorDialog::Execute() { return form().toolkit().backend().RunColorDialog(*this); }

bool SaveDialog::Execute() { return form().toolkit().backend().RunSaveDialog(*this); }

}  // namespace linnet::kit
