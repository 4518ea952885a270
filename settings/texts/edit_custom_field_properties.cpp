// Section "EditCustomFieldProperties": The custom-field definition dialog.
#include <array>

#include "settings/texts/edit_custom_field_properties.h"

namespace linnet::texts {

// Supplies the English texts of the custom-field definition dialog as a read-only view of a
// constant table.
std::span<const TTextEntry> EditCustomFieldProperties() {
  // The count must grow with the rows; a number larger than the rows leaves empty entries behind
  // them.
  static constexpr std::array<TTextEntry, 8> kEntries{{
      {kCustomFieldName.Key, "Name"},
      {kCustomFieldProperty.Key, "vCard-property"},
      {kCustomFieldGroup.Key, "Group"},
      {kCustomFieldType.Key, "Type"},
      {kCustomFieldTypeText.Key, "String"},
      {kCustomFieldTypeDate.Key, "Date"},
      {kCustomFieldDefineAll.Key, "Define all"},
      {kCustomFieldSkipAll.Key, "Skip all"},
  }};
  // The view stays valid for the whole run because the array is static.
  return kEntries;
}

}  // namespace linnet::texts
