// Names of the texts of the section "Message": the message box.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kMessageSection = "Message";

// "%0 - Message", %0 the program's name.
inline constexpr TTextKey kMessageBoxCaption{kMessageSection, "0"};

}  // namespace linnet
