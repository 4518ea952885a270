// Section "EditMultiField": The multi-value field editor.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> EditMultiField() {
  static constexpr std::array<TTextEntry, 1> kEntries{{
      {"1_1", "Input string"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
