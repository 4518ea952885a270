// Section "FilterNames": Names of the file-type filters of file dialogs.
#include <array>

#include "settings/texts/filter_names.h"

namespace linnet::texts {

std::span<const TTextEntry> FilterNames() {
  static constexpr std::array<TTextEntry, 2> kEntries{{
      {kFilterAllFiles.Key, "All files"},
      {kFilterVCards.Key, "Electronic business cards"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
