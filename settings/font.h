// Font descriptions kept in the settings: the display font of the dialogs and the elements of the
// view-contact window's appearance scheme ("Face"). Plain values, copied freely; the widget layer
// turns them into real fonts.
#pragma once

#include <cstdint>
#include <string>

namespace linnet {

// Font styles, one bit each, held in one byte.
using TFontStyles = std::uint8_t;
inline constexpr TFontStyles kFontBold = 1;
inline constexpr TFontStyles kFontItalic = 2;
inline constexpr TFontStyles kFontUnderline = 4;
inline constexpr TFontStyles kFontStrikeout = 8;

// Colours are 32-bit codes: an RGB value 0x00BBGGRR, or a system colour (high byte 0xFF).
inline constexpr int kSystemColorWindowText = static_cast<int>(0xFF000008u);

// Horizontal and vertical alignment of a Face element.
inline constexpr int kAlignLeft = 0;   // or top
inline constexpr int kAlignRight = 1;  // or bottom
inline constexpr int kAlignCentre = 2;

// A font as the dialogs use it. The defaults are those of the configuration form's own font.
struct TFontDescription {
  std::string Name = "Tahoma";
  int Size = 8;  // points
  TFontStyles Styles = 0;
  std::uint8_t Charset = 1;  // the default character set
  int Color = kSystemColorWindowText;

  bool operator==(const TFontDescription&) const = default;
};

// One element of the appearance scheme. A new record has an empty name and every number 0.
struct TZenkFont {
  std::string Name;
  int Size = 0;  // points
  TFontStyles Styles = 0;
  int TextColor = 0;  // for the list-of-fields element: the grid-line colour
  int BackColor = 0;  // for the list-of-fields element: the grid's background
  int HAlign = kAlignLeft;
  int VAlign = kAlignLeft;
  int HIndent = 0;  // pixels, not used when centred
  int VIndent = 0;  // pixels, not used when centred

  bool operator==(const TZenkFont&) const = default;
};

// The four elements of the scheme, by position.
inline constexpr int kFaceFieldName = 0;
inline constexpr int kFaceFieldValue = 1;
inline constexpr int kFaceGroupName = 2;
inline constexpr int kFaceFieldList = 3;
inline constexpr int kFaceElementCount = 4;

}  // namespace linnet
