/*
 * Passes lines and text to the target with the current pen, font and brush; LineTo also moves the
 * pen position, so successive calls draw a connected path.
 */
#include "ui/kit/canvas.h"

namespace linnet::kit {

void Canvas::LineTo(int x, int y) {
  target_->Line(pen_pos_, {x, y}, pen);
  pen_pos_ = {x, y};
}

void Canvas::TextAt(int x, int y, std::string_view text) {
  target_->Text({x, y}, text, font, brush, nullptr);
}

void Canvas::TextRect(const Rect& clip, int x, int y, std::string_view text) {
  target_->Text({x, y}, text, font, brush, &clip);
}

void Canvas::DrawTextIn(const Rect& rect, std::string_view text, unsigned flags) {
  target_->LayoutText(rect, text, font, flags);
}

}  // namespace linnet::kit
