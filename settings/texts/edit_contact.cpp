// Section "EditContact": The edit-contact dialog: contact field names, type words, page names,
// captions.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

// The keys, not the positions, identify the captions: 2_0_5 stands before 2_0_4 and 3_6 before
// 3_2, so an index into the array must not be taken for a key. Within prefix 4, keys 4_0 to 4_4
// name address parts, while 4_5 to 4_9 are type words.
std::span<const TTextEntry> EditContact() {
  // The size must match the list: an extra entry does not compile, and a missing one leaves a
  // default-initialized entry at the end.
  static constexpr std::array<TTextEntry, 40> kEntries{{
      {"2_0", "Full name"},
      {"1_1", "All phones"},
      {"2_0_0", "First name"},
      {"2_0_1", "Middle name"},
      {"2_0_2", "Last name"},
      {"2_0_3", "Title (Prefix)"},
      {"2_0_5", "Suffix"},
      {"2_0_4", "Nickname"},
      {"2_4", "Birthday"},
      {"2_1", "Job title"},
      {"2_3", "Organization"},
      {"2_2", "Department"},
      {"2_5", "Office"},
      {"3_6", "Phone"},
      {"3_2", "Mobile phone"},
      {"3_3", "Fax"},
      {"3_4", "E-mail"},
      {"3_5", "Web page"},
      {"4_0", "Country"},
      {"4_1", "Region"},
      {"4_2", "Locality"},
      {"4_3", "Address"},
      {"4_4", "Postal code"},
      {"1_0", "Note"},
      {"4_5", "work"},
      {"4_6", "home"},
      {"4_7", "other"},
      {"4_8", "all"},
      {"4_9", "preferred"},
      {"1", "Summary"},
      {"2", "Contact person"},
      {"5", "Work"},
      {"6", "Personal"},
      {"7", "Other"},
      {"0_0", "Create new contact"},
      {"0_1", "Edit contact"},
      {"11", "Open in special editor"},
      {"10_0", "File name of contact"},
      {"10_1", "File name as “Full name”"},
      {"9", "Swap fields “%0” and “%1”"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
