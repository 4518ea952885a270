// The headless drawing surface: every canvas operation is recorded, so tests can check what a
// window draws; with a pixel buffer (a bitmap) fills, outlines, lines, polygons and pixels are
// also rasterised. Text is recorded only.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/font.h"
#include "ui/kit/types.h"

namespace linnet::kit::headless {

struct CanvasOp {
  enum class Kind { FillRect, Rectangle, Line, Polygon, Text, LayoutText, Bitmap, Pixel };
  Kind kind = Kind::FillRect;
  Rect rect;                  // FillRect, Rectangle, LayoutText; Text: its clip, if any
  std::vector<Point> points;  // Line: from and to; Polygon: corners; Text, Bitmap, Pixel: where
  std::string text;
  Font font;
  Pen pen;
  Brush brush;
  unsigned flags = 0;    // LayoutText flags
  bool clipped = false;  // Text drawn with a clip rectangle
  Color color = 0;       // Pixel
};

// A simple picture: width x height colours, row by row.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> data;
  void Set(int x, int y, Color c) {
    if (x >= 0 && y >= 0 && x < width && y < height) data[y * width + x] = c;
  }
  Color Get(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? data[y * width + x] : kBlack;
  }
};

class CanvasRecorder : public CanvasTarget {
 public:
  explicit CanvasRecorder(Pixels* pixels = nullptr) : pixels_(pixels) {}

  const std::vector<CanvasOp>& Ops() const { return ops_; }
  void Clear() { ops_.clear(); }

  void FillRect(const Rect& rect, const Brush& brush) override;
  void Rectangle(const Rect& rect, const Pen& pen, const Brush& brush) override;
  void Line(Point from, Point to, const Pen& pen) override;
  void Polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) override;
  void Text(Point at, std::string_view text, const Font& font, const Brush& brush,
            const Rect* clip) override;
  void LayoutText(const Rect& rect, std::string_view text, const Font& font,
                  unsigned flags) override;
  Size TextExtent(std::string_view text, const Font& font) override;
  void DrawBitmap(Point at, const Bitmap& bitmap) override;
  void SetPixel(Point at, Color color) override;

 private:
  void Fill(const Rect& rect, Color color);
  void Stroke(Point from, Point to, Color color, bool last_pixel);
  std::vector<CanvasOp> ops_;
  Pixels* pixels_;
};

}  // namespace linnet::kit::headless
