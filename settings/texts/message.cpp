// Section "Message": The message box.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> Message() {
  static constexpr std::array<TTextEntry, 1> kEntries{{
      {"0", "%0 - Message"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
