// Section "ShowContact": The view-contact window.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> ShowContact() {
  static constexpr std::array<TTextEntry, 3> kEntries{{
      {"0", "View contact"},
      {"1", "Customize appearance"},
      {"2", "Edit contact"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
