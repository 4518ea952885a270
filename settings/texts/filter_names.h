// Names of the texts of the section "FilterNames": the file-type filters of file dialogs.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kFilterNamesSection = "FilterNames";

inline constexpr TTextKey kFilterAllFiles{kFilterNamesSection, "0"};
inline constexpr TTextKey kFilterVCards{kFilterNamesSection, "1"};

}  // namespace linnet
