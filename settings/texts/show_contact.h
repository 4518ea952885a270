// Names of the texts of the section "ShowContact": the view-contact window.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kShowContactSection = "ShowContact";

inline constexpr TTextKey kShowContactCaption{kShowContactSection, "0"};
inline constexpr TTextKey kShowContactAppearance{kShowContactSection, "1"};
inline constexpr TTextKey kShowContactEdit{kShowContactSection, "2"};

}  // namespace linnet
