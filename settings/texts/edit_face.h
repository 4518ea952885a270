// Names of the texts of the section "EditFace": the appearance scheme editor.
#pragma once

#include <string_view>

#include "settings/text_table.h"

namespace linnet {

// Names the texts of the appearance editor by section and key, so that code and the English table
// share one spelling of each key. The underscores nest the keys: "2_2_0" (Bold) lies under "2_2"
// (Style), which lies under "2" (Format).
inline constexpr std::string_view kEditFaceSection = "EditFace";

inline constexpr TTextKey kEditFaceCaption{kEditFaceSection, "0"};
inline constexpr TTextKey kEditFaceElement{kEditFaceSection, "1"};
// The elements of the scheme.
inline constexpr TTextKey kEditFaceGroupName{kEditFaceSection, "1_0"};
inline constexpr TTextKey kEditFaceFieldName{kEditFaceSection, "1_1"};
inline constexpr TTextKey kEditFaceFieldValue{kEditFaceSection, "1_2"};
inline constexpr TTextKey kEditFaceFieldList{kEditFaceSection, "1_3"};
// Starts the "2" branch, which holds the font, style, color and alignment texts.
inline constexpr TTextKey kEditFaceFormat{kEditFaceSection, "2"};
inline constexpr TTextKey kEditFaceFont{kEditFaceSection, "2_0"};
inline constexpr TTextKey kEditFaceSize{kEditFaceSection, "2_1"};
inline constexpr TTextKey kEditFaceStyle{kEditFaceSection, "2_2"};
inline constexpr TTextKey kEditFaceBold{kEditFaceSection, "2_2_0"};
inline constexpr TTextKey kEditFaceItalic{kEditFaceSection, "2_2_1"};
inline constexpr TTextKey kEditFaceUnderline{kEditFaceSection, "2_2_2"};
inline constexpr TTextKey kEditFaceStrikeOut{kEditFaceSection, "2_2_3"};
// The colors take "2_5" to "2_7", ahead of alignment's "2_3" in this list; the order of the lines
// does not follow the keys.
inline constexpr TTextKey kEditFaceTextColor{kEditFaceSection, "2_5"};
inline constexpr TTextKey kEditFaceBackgroundColor{kEditFaceSection, "2_6"};
inline constexpr TTextKey kEditFaceGridColor{kEditFaceSection, "2_7"};
inline constexpr TTextKey kEditFaceAlignment{kEditFaceSection, "2_3"};
inline constexpr TTextKey kEditFaceAlignLeft{kEditFaceSection, "2_3_0"};
inline constexpr TTextKey kEditFaceAlignRight{kEditFaceSection, "2_3_1"};
inline constexpr TTextKey kEditFaceAlignCenter{kEditFaceSection, "2_3_2"};
// Indent shares the "2_3" branch with the three alignments, so "2_3_3" is not a fourth alignment.
inline constexpr TTextKey kEditFaceIndent{kEditFaceSection, "2_3_3"};
inline constexpr TTextKey kEditFaceCopyFormat{kEditFaceSection, "3_0"};
inline constexpr TTextKey kEditFacePasteFormat{kEditFaceSection, "3_1"};

}  // namespace linnet
