// The hint window of the view-contact grid: a cell whose text does not fit shows the whole text
// in a window laid over the cell, in the cell's font and colours and wrapped to its width.
// Hints of other controls keep the plain hint window (no data, or data not active).
#pragma once

#include <map>
#include <string>

#include "settings/font.h"
#include "ui/kit/hint.h"

namespace linnet {

// Owned by the view-contact window; the hint window only reads it.
struct TUCHintInfo {
  bool Active = false;    // describes a grid cell
  bool Selected = false;  // the cell's row is selected
  std::string Text;
  const TZenkFont* Font = nullptr;
  int Left = 0, Top = 0, Right = 0, Bottom = 0;  // the cell, screen coordinates
};

class TOwnDrawHintWindow : public kit::HintWindow {
 public:
  TOwnDrawHintWindow();

  // `data` is a TUCHintInfo or null; null gives the plain hint window's rectangle.
  kit::Rect CalcHintRect(kit::Backend& backend, int max_width, const std::string& hint,
                         const void* data) override;
  void Paint(kit::Canvas& canvas, const kit::Rect& client, const std::string& hint,
             const void* data) override;

  const TUCHintInfo* Data() const { return data_; }
  // Alignment of a scheme element to the text-drawing flag.
  std::map<int, unsigned> AlignFlags;

 private:
  const TUCHintInfo* data_ = nullptr;
};

// The canvas takes the element's font name, size, styles and text colour, and its background
// colour as the brush.
void ApplyElementFont(kit::Canvas& canvas, const TZenkFont& element);
kit::Font ElementFont(const TZenkFont& element);

// Per channel of an RGB value, the high byte left alone: darken subtracts (not below 0),
// lighten adds (not above 255).
int DarkenColor(int color, int amount);
int LightenColor(int color, int amount);

}  // namespace linnet
