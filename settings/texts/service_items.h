// The service items by their key in the section "ServiceItems" (TLanguage::ServiceItemName).
#pragma once

#include <string_view>

namespace linnet {

inline constexpr std::string_view kServiceItemsSection = "ServiceItems";

// kSync: in bound folders, and in the root when some folder is bound (docs/sync.md).
enum class ServiceItem { kCreate = 0, kConfig = 1, kMail = 2, kExport = 3, kSync = 4 };

}  // namespace linnet
