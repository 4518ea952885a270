// A resizable window's placement kept in the settings between showings: at the first run the
// window stands centred over the host's window, and that is stored as its placement; every later
// showing takes the stored bounds and maximized state back, and closing stores them again.
#pragma once

#include "settings/settings.h"
#include "ui/kit/form.h"

namespace linnet {

// Once the form's design is scaled: at the first run, centres it over `host` and stores that.
void PlaceAtFirstRun(kit::Form& form, bool first_run, kit::WindowHandle host, TWindowState& stored);
// On showing, except at the first run: the stored bounds (of the normal window) and state.
void RestorePlacement(kit::Form& form, bool first_run, const TWindowState& stored);
// On closing: the normal window's bounds and whether it is maximized.
TWindowState CurrentPlacement(const kit::Form& form);

}  // namespace linnet
