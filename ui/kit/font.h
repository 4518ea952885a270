// A font as a plain value: what a control or a canvas draws with. The backend turns it into a
// real font (kit/win32) or into fixed metrics (kit/headless).
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/types.h"

namespace linnet::kit {

using FontStyles = std::uint8_t;
inline constexpr FontStyles kBold = 1;
inline constexpr FontStyles kItalic = 2;
inline constexpr FontStyles kUnderline = 4;
inline constexpr FontStyles kStrikeOut = 8;

struct Font {
  std::string name = "Tahoma";
  int size = 8;  // points
  FontStyles style = 0;
  std::uint8_t charset = 1;  // the default character set
  Color color = kColorWindowText;

  bool operator==(const Font&) const = default;
};

}  // namespace linnet::kit
