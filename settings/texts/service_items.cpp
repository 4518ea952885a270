// Section "ServiceItems": Names of the service items; the settings' ServicePrefix is put in front
// of each.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> ServiceItems() {
  static constexpr std::array<TTextEntry, 5> kEntries{{
      {"0", "Create contact"},
      {"1", "Configuration"},
      {"2", "E-mail to selected"},
      {"3", "Export all in one file"},
      {"4", "Synchronize"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
