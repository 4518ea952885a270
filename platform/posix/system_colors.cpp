#include "platform/system_colors.h"

namespace linnet::platform {

int SystemColorRgb(SystemColor color) {
  switch (color) {
    case SystemColor::kWindowText:
      return 0x000000;
    case SystemColor::kWindow:
      return 0xFFFFFF;
    case SystemColor::kActiveBorder:
      return 0xB4B4B4;
    case SystemColor::kButtonShadow:
      return 0xA0A0A0;
  }
  return 0;
}

}  // namespace linnet::platform
