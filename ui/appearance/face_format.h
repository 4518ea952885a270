// The clipboard text of one appearance-scheme element ("Copy format" / "Paste format" of the
// appearance editor): eleven lines joined by CR LF, the first "ZENK#FONT", the second telling
// whether the element is the grid (list of fields), then name, size, styles, alignments,
// indents and the two colours.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/font.h"

namespace linnet {

inline constexpr std::string_view kFaceFormatMark = "ZENK#FONT";

// The text of an element; `grid` marks the list-of-fields element.
std::string FaceFormatText(const TZenkFont& element, bool grid);

struct TPastedFaceFormat {
  bool Grid = false;  // copied from the list-of-fields element: only its colours apply
  TZenkFont Element;  // every field the text gives (Name..BackColor)
};

// Reads a clipboard text. nullopt unless it is a format: more than ten lines, the mark on the
// first, at least four style characters, and every number line an integer (a text with other
// numbers is refused whole, so that a paste never changes half an element).
std::optional<TPastedFaceFormat> ParseFaceFormat(std::string_view text);

}  // namespace linnet
