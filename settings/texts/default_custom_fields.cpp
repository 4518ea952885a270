// Section "DefaultCustomFields": Names of the custom fields created at the first run, by position.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> DefaultCustomFields() {
  static constexpr std::array<TTextEntry, 15> kEntries{{
      {"0", "Apple Address Book UUID"},
      {"1", "Anniversary"},
      {"2", "Assistant"},
      {"3", "Manager"},
      {"4", "Spouse"},
      {"5", "AIM"},
      {"6", "ICQ"},
      {"7", "Google Talk"},
      {"8", "Jabber"},
      {"9", "MSN"},
      {"10", "Skype"},
      {"11", "Yahoo! Messenger"},
      {"12", "Twitter"},
      {"13", "Gadu-Gadu"},
      {"14", "GroupWise"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
