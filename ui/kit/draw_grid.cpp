/*
 * Keeps a grid's sizes, current cell, selected range of rows and first row shown, and turns keys,
 * mouse and painting into work on them. Painting and hit testing walk down from top_row_ adding
 * row heights and line widths, while columns start at x = 0 and do not scroll. Keys, clicks and
 * drags end in MoveTo, which sets the row and selection and scrolls through SetTopRow; the wheel
 * and scroll bar move only the view.
 */
#include "ui/kit/draw_grid.h"

#include <algorithm>

#include "ui/kit/toolkit.h"

namespace linnet::kit {

DrawGrid::DrawGrid(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
  col_widths_.assign(5, default_col_width_);
  row_heights_.assign(5, default_row_height_);
}

int DrawGrid::ClientHeight() const { return std::max(Height() - 2 * Frame(), 0); }

int DrawGrid::ClientWidth() const {
  // VertScrollBarShown relies on ClientHeight, so ClientHeight must not depend on the width, or
  // the calls would recurse without end.
  const int bar = VertScrollBarShown() ? toolkit().backend().ScrollBarWidth() : 0;
  return std::max(Width() - 2 * Frame() - bar, 0);
}

void DrawGrid::SetColCount(int count) {
  // Existing columns keep their widths; only added ones take the default.
  col_widths_.resize(std::max(count, 0), default_col_width_);
  col_ = std::clamp(col_, 0, std::max(ColCount() - 1, 0));
  Changed(Prop::Grid);
}

void DrawGrid::SetRowCount(int count) {
  row_heights_.resize(std::max(count, 0), default_row_height_);
  // With no rows, last is 0 and the indices rest at 0 although row 0 does not exist, so SetRow and
  // HandleOwnKey test RowCount first.
  const int last = std::max(RowCount() - 1, 0);
  row_ = std::clamp(row_, 0, last);
  anchor_ = std::clamp(anchor_, 0, last);
  selection_ = {std::clamp(selection_.top, 0, last), std::clamp(selection_.bottom, 0, last)};
  top_row_ = std::clamp(top_row_, 0, last);
  Changed(Prop::Grid);
}

void DrawGrid::SetDefaultColWidth(int width) {
  default_col_width_ = width;
  // Overwrites widths set for single columns too.
  std::fill(col_widths_.begin(), col_widths_.end(), width);
  Changed(Prop::Grid);
}

void DrawGrid::SetDefaultRowHeight(int height) {
  default_row_height_ = height;
  std::fill(row_heights_.begin(), row_heights_.end(), height);
  Changed(Prop::Grid);
}

int DrawGrid::ColWidth(int col) const {
  return col >= 0 && col < ColCount() ? col_widths_[col] : 0;
}

void DrawGrid::SetColWidth(int col, int width) {
  if (col < 0 || col >= ColCount()) return;
  col_widths_[col] = width;
  Changed(Prop::Grid);
}

int DrawGrid::RowHeight(int row) const {
  return row >= 0 && row < RowCount() ? row_heights_[row] : 0;
}

void DrawGrid::SetRowHeight(int row, int height) {
  if (row < 0 || row >= RowCount()) return;
  row_heights_[row] = height;
  Changed(Prop::Grid);
}

void DrawGrid::SetGridLineWidth(int width) {
  line_width_ = std::max(width, 0);
  Changed(Prop::Grid);
}

void DrawGrid::SetBorderStyle(BorderStyle style) {
  border_style_ = style == BorderStyle::None ? BorderStyle::None : BorderStyle::Single;
  Changed(Prop::Style);
}

// A row of height 0 is hidden and gives up its grid line as well: height 20 with a line of 1 spans
// 21, height 0 spans 0.
int DrawGrid::RowSpan(int row) const {
  const int height = RowHeight(row);
  return height <= 0 ? 0 : height + line_width_;
}

int DrawGrid::TotalRowsHeight() const {
  int total = 0;
  for (int row = 0; row < RowCount(); ++row) total += RowSpan(row);
  return total;
}

bool DrawGrid::VertScrollBarShown() const { return TotalRowsHeight() > ClientHeight(); }

// Counts back from the last row while whole rows still fit. Ten rows spanning 20 in a client
// height of 90 give 6: rows 6 to 9 use 80, and a fifth would need 100. If even the last row is too
// tall, the clamp returns that row.
int DrawGrid::MaxTopRow() const {
  int top = RowCount();
  int used = 0;
  while (top > 0 && used + RowSpan(top - 1) <= ClientHeight()) {
    used += RowSpan(top - 1);
    --top;
  }
  return std::clamp(top, 0, std::max(RowCount() - 1, 0));
}

void DrawGrid::SetTopRow(int row) {
  row = std::clamp(row, 0, MaxTopRow());
  // The comparison comes after clamping, so scrolling past either end fires no event.
  if (row == top_row_) return;
  top_row_ = row;
  Changed(Prop::Grid);
  if (on_top_left_changed) on_top_left_changed();
}

void DrawGrid::SetRow(int row) {
  if (RowCount() == 0) return;
  MoveTo(std::clamp(row, 0, RowCount() - 1), false);
}

void DrawGrid::SetCol(int col) {
  col_ = std::clamp(col, 0, std::max(ColCount() - 1, 0));
  Changed(Prop::Grid);
}

void DrawGrid::SetSelection(GridRange range) {
  const int last = std::max(RowCount() - 1, 0);
  range.top = std::clamp(range.top, 0, last);
  range.bottom = std::clamp(range.bottom, 0, last);
  // Accepts a reversed range; row_ and anchor_ stay where they are.
  if (range.top > range.bottom) std::swap(range.top, range.bottom);
  selection_ = range;
  Changed(Prop::Grid);
}

// Empty for a cell that is hidden, scrolled off above or starts beyond the client area. A partly
// visible cell gets its full rectangle, without the grid lines.
Rect DrawGrid::CellRect(int col, int row) const {
  if (col < 0 || col >= ColCount() || row < top_row_ || row >= RowCount()) return {};
  if (RowHeight(row) <= 0) return {};
  int y = 0;
  for (int r = top_row_; r < row; ++r) y += RowSpan(r);
  int x = 0;
  for (int c = 0; c < col; ++c) x += ColWidth(c) + line_width_;
  if (y >= ClientHeight() || x >= ClientWidth()) return {};
  return {x, y, x + ColWidth(col), y + RowHeight(row)};
}

bool DrawGrid::MouseToCell(Point at, int& col, int& row) const {
  col = -1;
  row = -1;
  if (at.x < 0 || at.y < 0 || at.x >= ClientWidth() || at.y >= ClientHeight()) return false;
  int y = 0;
  for (int r = top_row_; r < RowCount(); ++r) {
    const int span = RowSpan(r);
    if (at.y >= y && at.y < y + span) {
      row = r;
      break;
    }
    y += span;
  }
  int x = 0;
  for (int c = 0; c < ColCount(); ++c) {
    // The span includes the line after the cell, so a click on a grid line counts for the cell
    // before it.
    const int span = ColWidth(c) + line_width_;
    if (at.x >= x && at.x < x + span) {
      col = c;
      break;
    }
    x += span;
  }
  if (row < 0 || col < 0) {
    col = row = -1;
    return false;
  }
  return true;
}

int DrawGrid::VisibleRowCount() const {
  int count = 0;
  int y = 0;
  for (int r = top_row_; r < RowCount(); ++r) {
    if (RowSpan(r) == 0) continue;
    // Tests the height without its line, since the last row's line may fall outside: three rows of
    // 20 with lines of 1 fit in 62.
    if (y + RowHeight(r) > ClientHeight()) break;
    y += RowSpan(r);
    ++count;
  }
  // At least 1 when there are rows, so that the page keys still move if no row fits whole.
  return std::max(count, RowCount() > 0 ? 1 : 0);
}

void DrawGrid::Paint(Canvas& canvas) {
  int y = 0;
  for (int r = top_row_; r < RowCount() && y < ClientHeight(); ++r) {
    const int height = RowHeight(r);
    if (height <= 0) continue;
    int x = 0;
    for (int c = 0; c < ColCount() && x < ClientWidth(); ++c) {
      const Rect rect{x, y, x + ColWidth(c), y + height};
      const DrawCellState state{r >= selection_.top && r <= selection_.bottom,
                                r == row_ && c == col_ && Focused()};
      if (default_drawing_) {
        canvas.brush = {state.selected ? kColorHighlight : GetColor(), BrushStyle::Solid};
        canvas.FillRect(rect);
      }
      // Runs after the background fill, so the handler draws on top of it.
      if (on_draw_cell) on_draw_cell(canvas, c, r, rect, state);
      x += ColWidth(c) + line_width_;
    }
    y += height + line_width_;
  }
  if (default_drawing_ && y < ClientHeight()) {
    canvas.brush = {GetColor(), BrushStyle::Solid};
    canvas.FillRect({0, y, ClientWidth(), ClientHeight()});
  }
}

// Finds the nearest row with a height in the direction of step, or returns the starting row if
// there is none. The start may lie just outside the grid, as Home and End use it.
int DrawGrid::NextShownRow(int row, int step) const {
  for (int r = row + step; r >= 0 && r < RowCount(); r += step) {
    if (RowHeight(r) > 0) return r;
  }
  return row;
}

void DrawGrid::MoveTo(int row, bool extend) {
  row_ = row;
  if (extend && range_select_) {
    // The anchor stays put while extending, so the range can flip around it: with anchor 5, moving
    // to row 2 selects 2 to 5, then moving to 7 selects 5 to 7.
    selection_ = {std::min(anchor_, row), std::max(anchor_, row)};
  } else {
    anchor_ = row;
    selection_ = {row, row};
  }
  ScrollRowIntoView(row);
  Changed(Prop::Grid);
}

void DrawGrid::ScrollRowIntoView(int row) {
  if (row < top_row_) {
    SetTopRow(row);
    return;
  }
  // Finds the earliest top row that still shows this row whole, and scrolls only if the current
  // one is earlier. With spans of 20 and a height of 90, row 8 needs a top of at least 5.
  int top = row;
  int used = RowSpan(row);
  while (top > 0 && used + RowSpan(top - 1) <= ClientHeight()) {
    used += RowSpan(top - 1);
    --top;
  }
  if (top_row_ < top) SetTopRow(top);
}

// Returns 0 for a key it used and passes other keys back unchanged.
int DrawGrid::HandleOwnKey(int key, ShiftState shift) {
  if (RowCount() == 0) return key;
  const bool extend = (shift & kShift) != 0;
  int target = row_;
  switch (key) {
    case kKeyUp:
      target = NextShownRow(row_, -1);
      break;
    case kKeyDown:
      target = NextShownRow(row_, 1);
      break;
    case kKeyPageUp:
      for (int i = VisibleRowCount(); i > 0; --i) target = NextShownRow(target, -1);
      break;
    case kKeyPageDown:
      for (int i = VisibleRowCount(); i > 0; --i) target = NextShownRow(target, 1);
      break;
    case kKeyHome:
      target = NextShownRow(-1, 1);
      break;
    case kKeyEnd:
      target = NextShownRow(RowCount(), -1);
      break;
    default:
      return key;
  }
  // With every row hidden, Home and End yield -1 and RowCount, which the clamp brings back into
  // range.
  MoveTo(std::clamp(target, 0, RowCount() - 1), extend);
  return 0;
}

void DrawGrid::HandleOwnMouseDown(MouseButton button, ShiftState shift, Point at) {
  if (button != MouseButton::Left) return;
  SetFocus();
  int col = -1;
  int row = -1;
  if (!MouseToCell(at, col, row)) return;
  // Set before MoveTo, whose Changed then covers the new column too.
  col_ = col;
  MoveTo(row, (shift & kShift) != 0);
  dragging_ = true;
}

void DrawGrid::HandleOwnMouseMove(ShiftState shift, Point at) {
  // Ends a drag whose button release was not reported here.
  if (!(shift & kLeftButton)) dragging_ = false;
  if (!dragging_ || !range_select_) return;
  int col = -1;
  int row = -1;
  // Moves within the same row are skipped, and outside the cells the selection stays as it was.
  if (MouseToCell(at, col, row) && row != row_) MoveTo(row, true);
}

void DrawGrid::HandleOwnMouseUp(MouseButton button, ShiftState shift, Point at) {
  (void)button;
  (void)shift;
  (void)at;
  dragging_ = false;
}

bool DrawGrid::HandleOwnWheel(ShiftState shift, int delta) {
  (void)shift;
  // A delta of 240 moves two rows, and one below 120 still moves one.
  const int steps = std::max(std::abs(delta) / 120, 1);
  SetTopRow(top_row_ + (delta < 0 ? steps : -steps));
  return true;
}

void DrawGrid::UserScrolled(int top_row) { SetTopRow(top_row); }

}  // namespace linnet::kit
