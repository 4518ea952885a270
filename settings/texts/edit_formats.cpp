// Section "EditFormats": The full-name format dialog and its sample name parts.
#include <array>

#include "settings/texts/edit_formats.h"

namespace linnet::texts {

// Supplies the English texts of the full-name format dialog, together with the parts of an
// invented name for its sample. The sample parts are texts like the others, each under its own
// key.
std::span<const TTextEntry> EditFormats() {
  // The sample parts lie under "2_0" to "2_5", below the key "2" of the sample's label.
  static constexpr std::array<TTextEntry, 9> kEntries{{
      {kEditFormatsFullNameFormat.Key, "Full name format"},
      {kEditFormatsSample.Key, "Full name sample"},
      {kEditFormatsSquareBrackets.Key, "Enclose in [square brackets]"},
      {kEditFormatsSamplePrefix.Key, "Mr."},
      {kEditFormatsSampleFirstName.Key, "John"},
      {kEditFormatsSampleMiddleName.Key, "III"},
      {kEditFormatsSampleLastName.Key, "Smith"},
      {kEditFormatsSampleSuffix.Key, "Dr."},
      {kEditFormatsSampleNickname.Key, "Johnny-3"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
