// Section "Options": The configuration dialog; keys 1 to 6 name its pages.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

std::span<const TTextEntry> Options() {
  static constexpr std::array<TTextEntry, 39> kEntries{{
      {"0", "%0 - Configuration"},
      {"1", "Display"},
      {"2", "Export"},
      {"3", "Import"},
      {"6", "Custom fields"},
      {"4", "Language"},
      {"5", "About program"},
      {"1_0", "Change font"},
      {"1_7", "Full name format"},
      {"1_2", "Appearance"},
      {"1_5", "Show %0 extension with contacts"},
      {"1_6", "Show service elements"},
      {"1_3", "“%0” in root directory"},
      {"1_4", "“%0” in directories"},
      {"2_4", "%0 Export"},
      {"2_0", "Export vCard in UTF-8 encoding"},
      {"2_1", "Export “N” property"},
      {"2_1_0", "Combine “%0” and “%1” into one field"},
      {"2_2", "Export “LABEL” property"},
      {"2_3", "Date export format"},
      {"2_3_0", "Basic (%0)"},
      {"2_3_1", "Extended (%0)"},
      {"2_5", "vCard version"},
      {"3_1", "%0 Import"},
      {"3_2", "Assume property text to be UTF-8 if encoding is not specified"},
      {"3_2_0", "Never"},
      {"3_2_1", "If at least one property in UTF-8 is present"},
      {"3_2_2", "Always"},
      {"3_3", "Contact name source"},
      {"3_3_0", "Name of source file"},
      {"3_3_1", "vCard-properties  of source file"},
      {"3_4", "Save unused properties in the plugin database"},
      {"4_0", "Edit"},
      {"4_1_0", "Author"},
      {"4_1_1", "Version"},
      {"4_1_2", "E-mail"},
      {"4_1_3", "Info"},
      {"5_0", "Simple phone book"},
      {"5_1", "Plugin for Total Commander"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
