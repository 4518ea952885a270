// Section "FilterNames": Names of the file-type filters of file dialogs.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> FilterNames() {
  static constexpr std::array<TTextEntry, 2> kEntries{{
      {"0", "All files"},
      {"1", "Electronic business cards"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
