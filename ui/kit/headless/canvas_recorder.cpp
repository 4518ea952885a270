/*
 * Records drawing calls as a list of operations in call order, and also paints a simple picture of
 * them when a pixel buffer is present. Each drawing method first appends a CanvasOp with its
 * arguments, then hands shapes to Fill and Stroke, which do nothing without the buffer. Text is
 * recorded but leaves no pixels. The operations therefore hold more than the picture, which uses
 * just the colours of pens and solid brushes.
 */
#include "ui/kit/headless/canvas_recorder.h"

#include <algorithm>
#include <cstdlib>

#include "ui/kit/bitmap.h"
#include "ui/kit/headless/metrics.h"

namespace linnet::kit::headless {

void CanvasRecorder::Fill(const Rect& rect, Color color) {
  if (!pixels_) return;
  // The loops are clipped to the buffer, and the right and bottom edges are exclusive: a rectangle
  // from 2 to 5 fills 2, 3 and 4.
  for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, pixels_->height); ++y) {
    for (int x = std::max(rect.left, 0); x < std::min(rect.right, pixels_->width); ++x) {
      pixels_->Set(x, y, color);
    }
  }
}

// Bresenham; like the platform's line drawing the end point is left out unless asked for.
void CanvasRecorder::Stroke(Point from, Point to, Color color, bool last_pixel) {
  if (!pixels_) return;
  int x = from.x;
  int y = from.y;
  // dx is kept positive and dy negative so that one error term serves all directions. From (0,0)
  // to (4,2) it starts at 2 and sets (0,0), (1,1), (2,1) and (3,2), leaving out (4,2).
  const int dx = std::abs(to.x - x);
  const int dy = -std::abs(to.y - y);
  const int sx = x < to.x ? 1 : -1;
  const int sy = y < to.y ? 1 : -1;
  int err = dx + dy;
  while (x != to.x || y != to.y) {
    pixels_->Set(x, y, color);
    // Both tests use the error from before this step, so x and y can advance together for a
    // diagonal move.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  if (last_pixel) pixels_->Set(x, y, color);
}

void CanvasRecorder::FillRect(const Rect& rect, const Brush& brush) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::FillRect;
  op.rect = rect;
  op.brush = brush;
  ops_.push_back(op);
  // Other brush styles are recorded but paint nothing.
  if (brush.style == BrushStyle::Solid) Fill(rect, brush.color);
}

void CanvasRecorder::Rectangle(const Rect& rect, const Pen& pen, const Brush& brush) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Rectangle;
  op.rect = rect;
  op.pen = pen;
  op.brush = brush;
  ops_.push_back(op);
  if (brush.style == BrushStyle::Solid) Fill(rect, brush.color);
  if (rect.Width() > 0 && rect.Height() > 0) {
    // The outline lies inside the exclusive edges: a 10 by 5 rectangle at the origin has its far
    // corner at (9, 4). Drawing the last pixel of each side lets a 1 by 1 rectangle still show its
    // one pixel.
    const int r = rect.right - 1;
    const int b = rect.bottom - 1;
    Stroke({rect.left, rect.top}, {r, rect.top}, pen.color, true);
    Stroke({r, rect.top}, {r, b}, pen.color, true);
    Stroke({r, b}, {rect.left, b}, pen.color, true);
    Stroke({rect.left, b}, {rect.left, rect.top}, pen.color, true);
  }
}

void CanvasRecorder::Line(Point from, Point to, const Pen& pen) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Line;
  op.points = {from, to};
  op.pen = pen;
  ops_.push_back(op);
  Stroke(from, to, pen.color, false);
}

void CanvasRecorder::Polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Polygon;
  op.points = points;
  op.pen = pen;
  op.brush = brush;
  ops_.push_back(op);
  if (!pixels_ || points.size() < 2) return;
  if (brush.style == BrushStyle::Solid && points.size() >= 3) {
    // Even-odd scanline fill through pixel centres.
    int top = points[0].y;
    int bottom = points[0].y;
    for (const Point& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    for (int y = top; y <= bottom; ++y) {
      std::vector<double> crossings;
      for (size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        // An edge covers its upper end but not its lower one, so a vertex shared by two stacked
        // edges counts once and horizontal edges never count. This keeps the number of crossings
        // even.
        if ((a.y <= y && b.y > y) || (b.y <= y && a.y > y)) {
          // Where the edge meets this row: from (0,0) to (4,8), row 2 crosses at x = 1.
          crossings.push_back(a.x + static_cast<double>(y - a.y) * (b.x - a.x) / (b.y - a.y));
        }
      }
      std::sort(crossings.begin(), crossings.end());
      for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // Adding one half rounds both ends to the nearest pixel: crossings at 1.5 and 3.2 fill 2
        // and 3.
        for (int x = static_cast<int>(crossings[i] + 0.5); x < crossings[i + 1] + 0.5; ++x) {
          pixels_->Set(x, y, brush.color);
        }
      }
    }
  }
  for (size_t i = 0; i < points.size(); ++i) {
    // The modulo joins the last point back to the first, closing the outline.
    Stroke(points[i], points[(i + 1) % points.size()], pen.color, true);
  }
}

void CanvasRecorder::Text(Point at, std::string_view text, const Font& font, const Brush& brush,
                          const Rect* clip) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Text;
  op.points = {at};
  op.text = text;
  op.font = font;
  op.brush = brush;
  op.clipped = clip != nullptr;
  // The rectangle is copied, so the record does not depend on the caller's clip pointer; clipped
  // tells an absent clip from an empty one.
  if (clip) op.rect = *clip;
  ops_.push_back(op);
}

void CanvasRecorder::LayoutText(const Rect& rect, std::string_view text, const Font& font,
                                unsigned flags) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::LayoutText;
  op.rect = rect;
  op.text = text;
  op.font = font;
  op.flags = flags;
  ops_.push_back(op);
}

// A query, not a drawing call, so nothing is recorded.
Size CanvasRecorder::TextExtent(std::string_view text, const Font& font) {
  return MeasureText(font, text, 0, kTextNoPrefix);
}

void CanvasRecorder::DrawBitmap(Point at, const Bitmap& bitmap) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Bitmap;
  op.points = {at};
  // The record keeps the bitmap's place and size, not its contents; those reach just the pixel
  // buffer.
  op.rect = Rect::FromSize(at.x, at.y, bitmap.Width(), bitmap.Height());
  ops_.push_back(op);
  if (!pixels_) return;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) pixels_->Set(at.x + x, at.y + y, bitmap.Pixel(x, y));
  }
}

void CanvasRecorder::SetPixel(Point at, Color color) {
  CanvasOp op;
  op.kind = CanvasOp::Kind::Pixel;
  op.points = {at};
  op.color = color;
  ops_.push_back(op);
  if (pixels_) pixels_->Set(at.x, at.y, color);
}

}  // namespace linnet::kit::headless
