/*
 * Maps each colour name to a Win32 index and returns GetSysColor's value unchanged: red sits in
 * the low byte, so pure red is 0x0000FF, not 0xFF0000.
 */
#include <windows.h>

#include "platform/system_colors.h"

namespace linnet::platform {

int SystemColorRgb(SystemColor color) {
  int index = COLOR_WINDOWTEXT;
  switch (color) {
    case SystemColor::kWindowText:
      index = COLOR_WINDOWTEXT;
      break;
    case SystemColor::kWindow:
      index = COLOR_WINDOW;
      break;
    case SystemColor::kActiveBorder:
      index = COLOR_ACTIVEBORDER;
      break;
    case SystemColor::kButtonShadow:
      index = COLOR_BTNSHADOW;
      break;
  }
  return static_cast<int>(GetSysColor(index));
}

}  // namespace linnet::platform
