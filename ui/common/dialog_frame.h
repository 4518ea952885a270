// The frame every fixed-size dialog of the plugin shares: a single border that cannot be
// resized, only the system menu among the border icons, an 8-pixel border inside the frame, and
// key preview, so the form sees Enter, Esc and F1 before its controls.
#pragma once

#include "ui/kit/form.h"

namespace linnet {

inline constexpr int kDialogBorderWidth = 8;

inline void MakeFixedDialog(kit::Form& form) {
  form.SetBorderStyle(kit::BorderStyle::Single);
  form.SetBorderIcons({.system_menu = true, .minimize = false, .maximize = false});
  form.SetBorderWidth(kDialogBorderWidth);
  form.SetKeyPreview(true);
}

}  // namespace linnet
