// Section "EditCustomFieldValue": The custom-field value dialog.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> EditCustomFieldValue() {
  static constexpr std::array<TTextEntry, 3> kEntries{{
      {"0", "Custom field"},
      {"1_0", "Name"},
      {"1_1", "Value"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
