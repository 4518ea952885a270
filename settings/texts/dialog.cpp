// Section "Dialog": Common button texts and hints; there is no key 4.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> Dialog() {
  static constexpr std::array<TTextEntry, 15> kEntries{{
      {"0", "Yes"},
      {"1", "No"},
      {"2", "OK"},
      {"3", "Cancel"},
      {"5", "Default"},
      {"6", "Yes to all"},
      {"7", "Close"},
      {"8", "Help"},
      {"9", "Add"},
      {"10", "Delete"},
      {"11", "Edit"},
      {"12", "Move up"},
      {"13", "Move down"},
      {"14", "Skip"},
      {"15", "Abort"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
