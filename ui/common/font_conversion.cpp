#include "ui/common/font_conversion.h"

namespace linnet {

// Both sides use the same style bits and colour codes, so the values pass unchanged.
kit::Font ToKitFont(const TFontDescription& font) {
  kit::Font out;
  out.name = font.Name;
  out.size = font.Size;
  out.style = font.Styles;
  out.charset = font.Charset;
  out.color = static_cast<kit::Color>(font.Color);
  return out;
}

TFontDescription ToFontDescription(const kit::Font& font) {
  TFontDescription out;
  out.Name = font.name;
  out.Size = font.size;
  out.Styles = font.style;
  out.Charset = font.charset;
  out.Color = static_cast<int>(font.color);
  return out;
}

}  // namespace linnet
