// Between the fonts the settings keep and the fonts of the widget layer.
#pragma once

#include "settings/font.h"
#include "ui/kit/font.h"

namespace linnet {

kit::Font ToKitFont(const TFontDescription& font);
TFontDescription ToFontDescription(const kit::Font& font);

}  // namespace linnet
