// Names of the texts of the section "EditFormats": the full-name format dialog and the name
// parts of its sample.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

inline constexpr std::string_view kEditFormatsSection = "EditFormats";

inline constexpr TTextKey kEditFormatsFullNameFormat{kEditFormatsSection, "3"};
inline constexpr TTextKey kEditFormatsSample{kEditFormatsSection, "2"};
inline constexpr TTextKey kEditFormatsSquareBrackets{kEditFormatsSection, "3_0"};
inline constexpr TTextKey kEditFormatsSamplePrefix{kEditFormatsSection, "2_0"};
inline constexpr TTextKey kEditFormatsSampleFirstName{kEditFormatsSection, "2_1"};
inline constexpr TTextKey kEditFormatsSampleMiddleName{kEditFormatsSection, "2_2"};
inline constexpr TTextKey kEditFormatsSampleLastName{kEditFormatsSection, "2_3"};
inline constexpr TTextKey kEditFormatsSampleSuffix{kEditFormatsSection, "2_4"};
inline constexpr TTextKey kEditFormatsSampleNickname{kEditFormatsSection, "2_5"};

}  // namespace linnet
