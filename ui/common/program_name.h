// The program's name as the windows show it in captions and messages.
#pragma once

#include <string_view>

namespace linnet {

inline constexpr std::string_view kProgramName = "Linnet";

}  // namespace linnet
