// Names of the texts of the section "EditCustomFieldValue": the custom-value dialog and the
// columns of the edit-contact dialog's custom-value lists.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kEditCustomFieldValueSection = "EditCustomFieldValue";

inline constexpr TTextKey kCustomValueCaption{kEditCustomFieldValueSection, "0"};
inline constexpr TTextKey kCustomValueName{kEditCustomFieldValueSection, "1_0"};
inline constexpr TTextKey kCustomValueValue{kEditCustomFieldValueSection, "1_1"};

}  // namespace linnet
