/*
 * Moves a window's placement between the form and the settings; PlaceAtFirstRun and
 * RestorePlacement test first_run in opposite ways, so just one of them acts.
 */
#include "ui/common/window_placement.h"

namespace linnet {

void PlaceAtFirstRun(kit::Form& form, bool first_run, kit::WindowHandle host,
                     TWindowState& stored) {
  if (!first_run) return;
  form.CentreOver(host);
  stored = CurrentPlacement(form);
}

void RestorePlacement(kit::Form& form, bool first_run, const TWindowState& stored) {
  if (first_run) return;
  form.SetNormalBounds({stored.Left, stored.Top, stored.Right, stored.Bottom});
  form.SetWindowState(stored.Maximized ? kit::WindowState::Maximized : kit::WindowState::Normal);
}

TWindowState CurrentPlacement(const kit::Form& form) {
  // The normal bounds, even while maximized, so that the window has a size to return to.
  const kit::Rect bounds = form.NormalBounds();
  return {bounds.left, bounds.top, bounds.right, bounds.bottom,
          form.GetWindowState() == kit::WindowState::Maximized};
}

}  // namespace linnet
