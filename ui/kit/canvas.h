// A drawing surface with the current font, brush and pen, in the manner of the platform's
// canvas: windows paint owner-drawn cells, glyphs and hints through it. Drawing goes to a
// CanvasTarget of the backend (GDI on Windows, a recording in kit/headless).
#pragma once

#include <string_view>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/font.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class Bitmap;

class Canvas {
 public:
  explicit Canvas(CanvasTarget& target) : target_(&target) {}

  Font font;
  Brush brush;
  Pen pen;

  void FillRect(const Rect& rect) { target_->FillRect(rect, brush); }
  // Outline with the pen, inside filled with the brush.
  void Rectangle(const Rect& rect) { target_->Rectangle(rect, pen, brush); }
  void MoveTo(int x, int y) { pen_pos_ = {x, y}; }
  // A line from the pen position up to, not including, (x, y), which becomes the pen position.
  void LineTo(int x, int y);
  void Polygon(const std::vector<Point>& points) { target_->Polygon(points, pen, brush); }
  void TextAt(int x, int y, std::string_view text);
  // TextAt cut to `clip`.
  void TextRect(const Rect& clip, int x, int y, std::string_view text);
  // Text laid out in `rect` with kText... flags; no background.
  void DrawTextIn(const Rect& rect, std::string_view text, unsigned flags);
  Size TextExtent(std::string_view text) { return target_->TextExtent(text, font); }
  int TextWidth(std::string_view text) { return TextExtent(text).width; }
  int TextHeight(std::string_view text) { return TextExtent(text).height; }
  void Draw(int x, int y, const Bitmap& bitmap) { target_->DrawBitmap({x, y}, bitmap); }
  void SetPixel(int x, int y, Color color) { target_->SetPixel({x, y}, color); }

  CanvasTarget& target() { return *target_; }

 private:
  CanvasTarget* target_;
  Point pen_pos_;
};

}  // namespace linnet::kit
