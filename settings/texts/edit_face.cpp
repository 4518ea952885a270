// Section "EditFace": The appearance scheme editor.
#include <array>

#include "settings/text_table.h"

namespace linnet::texts {

// Three-part keys are the choices of the caption they extend: 2_2_0 to 2_2_3 belong to Style and
// 2_3_0 to 2_3_3 to Horizontal alignment. The style words run bold, italic, underline, strikeout,
// the same order as the characters of StyleText.
std::span<const TTextEntry> EditFace() {
  static constexpr std::array<TTextEntry, 24> kEntries{{
      {"0", "Appearance"},
      {"1", "Element of view contact window"},
      {"1_0", "Fields group name"},
      {"1_1", "Field name"},
      {"1_2", "Field value"},
      {"1_3", "List of fields"},
      {"2", "Format"},
      {"2_0", "Font"},
      {"2_1", "Size"},
      {"2_2", "Style"},
      {"2_2_0", "Bold"},
      {"2_2_1", "Italic"},
      {"2_2_2", "Underline"},
      {"2_2_3", "Strikeout"},
      {"2_5", "Text color"},
      {"2_6", "Background color"},
      {"2_7", "Grid color"},
      {"2_3", "Horizontal alignment"},
      {"2_3_0", "Left"},
      {"2_3_1", "Right"},
      {"2_3_2", "Center"},
      {"2_3_3", "Indent"},
      {"3_0", "Copy format"},
      {"3_1", "Paste format"},
  }};
  // Static storage keeps the span valid after the return.
  return kEntries;
}

}  // namespace linnet::texts
