// Section "EditMultiField": The multi-value field editor.
#include <array>

#include "settings/texts/edit_multi_field.h"

namespace linnet::texts {

std::span<const TTextEntry> EditMultiField() {
  static constexpr std::array<TTextEntry, 1> kEntries{{
      {kEditMultiFieldPrompt.Key, "Value"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
