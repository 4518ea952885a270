// Section "Message": The message box.
#include <array>

#include "settings/texts/message.h"

namespace linnet::texts {

std::span<const TTextEntry> Message() {
  static constexpr std::array<TTextEntry, 1> kEntries{{
      {kMessageBoxCaption.Key, "%0 - Message"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
