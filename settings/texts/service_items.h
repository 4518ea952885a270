// The service items by their key in the section "ServiceItems" (TLanguage::ServiceItemName).
#pragma once

#include <string_view>

namespace linnet {

inline constexpr std::string_view kServiceItemsSection = "ServiceItems";

enum class ServiceItem { kCreate = 0, kConfig = 1, kMail = 2, kExport = 3 };

}  // namespace linnet
