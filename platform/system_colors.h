// The system's colours, as 0x00BBGGRR values.
//
// On Windows the current values of the named system colours. Linux has no system colours; it
// answers the standard values of a freshly installed Windows so that defaults look the same.
#pragma once

#include <cstdint>

namespace linnet::platform {

enum class SystemColor { kWindowText, kWindow, kActiveBorder, kButtonShadow };

int SystemColorRgb(SystemColor color);

}  // namespace linnet::platform
