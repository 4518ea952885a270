// Section "EditCustomFieldProperties": The custom-field definition dialog.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

// Keys 1_3_0 and 1_3_1 name the choices under the caption 1_3, so the third number selects a type,
// not another caption.
std::span<const TTextEntry> EditCustomFieldProperties() {
  static constexpr std::array<TTextEntry, 6> kEntries{{
      {"1_0", "Name"},
      {"1_1", "vCard-property"},
      {"1_2", "Group"},
      {"1_3", "Type"},
      {"1_3_0", "String"},
      {"1_3_1", "Date"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
