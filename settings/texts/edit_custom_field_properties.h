// Names of the texts of the section "EditCustomFieldProperties": the custom-field definition
// dialog and the columns of the configuration's custom-field list.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kEditCustomFieldPropertiesSection = "EditCustomFieldProperties";

inline constexpr TTextKey kCustomFieldName{kEditCustomFieldPropertiesSection, "1_0"};
inline constexpr TTextKey kCustomFieldProperty{kEditCustomFieldPropertiesSection, "1_1"};
inline constexpr TTextKey kCustomFieldGroup{kEditCustomFieldPropertiesSection, "1_2"};
inline constexpr TTextKey kCustomFieldType{kEditCustomFieldPropertiesSection, "1_3"};
inline constexpr TTextKey kCustomFieldTypeText{kEditCustomFieldPropertiesSection, "1_3_0"};
inline constexpr TTextKey kCustomFieldTypeDate{kEditCustomFieldPropertiesSection, "1_3_1"};
// The import's buttons that answer for every unknown property after this one too.
inline constexpr TTextKey kCustomFieldDefineAll{kEditCustomFieldPropertiesSection, "1_4"};
inline constexpr TTextKey kCustomFieldSkipAll{kEditCustomFieldPropertiesSection, "1_5"};

}  // namespace linnet
