// Section "EditCustomFieldValue": The custom-field value dialog.
#include <array>

#include "settings/texts/edit_custom_field_value.h"

namespace linnet::texts {

// Supplies the English caption and the two labels of the custom-field value dialog, keyed within
// their own section.
std::span<const TTextEntry> EditCustomFieldValue() {
  static constexpr std::array<TTextEntry, 3> kEntries{{
      {kCustomValueCaption.Key, "Custom field"},
      {kCustomValueName.Key, "Name"},
      {kCustomValueValue.Key, "Value"},
  }};
  // Only a view leaves the function; the static array keeps the rows alive.
  return kEntries;
}

}  // namespace linnet::texts
