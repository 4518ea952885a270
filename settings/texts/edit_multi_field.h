// Names of the texts of the section "EditMultiField": the multi-value field editor.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kEditMultiFieldSection = "EditMultiField";

// The input box's prompt for a new or changed value.
inline constexpr TTextKey kEditMultiFieldPrompt{kEditMultiFieldSection, "1_1"};

}  // namespace linnet
