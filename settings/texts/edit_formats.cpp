// Section "EditFormats": The full-name format dialog and its sample name parts.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> EditFormats() {
  static constexpr std::array<TTextEntry, 9> kEntries{{
      {"3", "Full name format"},
      {"2", "Full name sample"},
      {"3_0", "Enclose in [square brackets]"},
      {"2_0", "Mr."},
      {"2_1", "John"},
      {"2_2", "III"},
      {"2_3", "Smith"},
      {"2_4", "Dr."},
      {"2_5", "Johnny-3"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
