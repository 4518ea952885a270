// Section "EditFace": The appearance scheme editor.
#include <array>

#include "settings/texts/edit_face.h"

namespace linnet::texts {

// Supplies the English texts of the appearance scheme editor: the elements that can be formatted,
// the font, color and alignment settings, and the commands that copy and paste a format. The rows
// take their keys from the header's constants, so a changed key there reaches this table without
// an edit here. Callers get a view of static rows and cannot change them.
std::span<const TTextEntry> EditFace() {
  // The number must equal the rows below: a larger one adds empty entries, a smaller one does not
  // compile.
  static constexpr std::array<TTextEntry, 24> kEntries{{
      {kEditFaceCaption.Key, "Appearance"},
      {kEditFaceElement.Key, "Element of the view-contact window"},
      {kEditFaceGroupName.Key, "Field group name"},
      {kEditFaceFieldName.Key, "Field name"},
      {kEditFaceFieldValue.Key, "Field value"},
      {kEditFaceFieldList.Key, "List of fields"},
      {kEditFaceFormat.Key, "Format"},
      {kEditFaceFont.Key, "Font"},
      {kEditFaceSize.Key, "Size"},
      {kEditFaceStyle.Key, "Style"},
      {kEditFaceBold.Key, "Bold"},
      {kEditFaceItalic.Key, "Italic"},
      {kEditFaceUnderline.Key, "Underline"},
      {kEditFaceStrikeOut.Key, "Strikeout"},
      {kEditFaceTextColor.Key, "Text color"},
      {kEditFaceBackgroundColor.Key, "Background color"},
      {kEditFaceGridColor.Key, "Grid color"},
      {kEditFaceAlignment.Key, "Horizontal alignment"},
      {kEditFaceAlignLeft.Key, "Left"},
      {kEditFaceAlignRight.Key, "Right"},
      {kEditFaceAlignCenter.Key, "Center"},
      {kEditFaceIndent.Key, "Indent"},
      {kEditFaceCopyFormat.Key, "Copy format"},
      {kEditFacePasteFormat.Key, "Paste format"},
  }};
  return kEntries;
}

}  // namespace linnet::texts
