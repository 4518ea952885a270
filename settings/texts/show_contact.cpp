// Section "ShowContact": The view-contact window.
#include <array>

#include "settings/texts/show_contact.h"

namespace linnet::texts {

// Supplies the built-in English texts of the view-contact window as a span over a static table,
// which stays valid after the call.
std::span<const TTextEntry> ShowContact() {
  static constexpr std::array<TTextEntry, 3> kEntries{{
      {kShowContactCaption.Key, "View contact"},
      {kShowContactAppearance.Key, "Customize appearance"},
      {kShowContactEdit.Key, "Edit contact"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
