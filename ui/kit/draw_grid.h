// An owner-drawn grid: columns and rows of cells that on_draw_cell paints, a vertical scroll
// bar (no horizontal one), a current cell and a selected range of rows.
//
// The grid's own behaviour (selecting with the pointer and the arrow keys, keeping the current
// row in view, the wheel) lives here and so is the same in both backends; the backend only
// shows the cells and the scroll bar. Rows of height 0 take no space at all; every other row
// and column is followed by a grid line of GridLineWidth pixels.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/canvas.h"
#include "ui/kit/control.h"

namespace linnet::kit {

struct GridRange {
  int top = 0;
  int bottom = 0;
  bool operator==(const GridRange&) const = default;
};

struct DrawCellState {
  bool selected = false;
  bool focused = false;
};

class DrawGrid : public Control {
 public:
  DrawGrid(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::DrawGrid; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {320, 120}; }
  int ClientWidth() const override;
  int ClientHeight() const override;

  int ColCount() const { return static_cast<int>(col_widths_.size()); }
  void SetColCount(int count);
  int RowCount() const { return static_cast<int>(row_heights_.size()); }
  // New rows get DefaultRowHeight.
  void SetRowCount(int count);
  int DefaultColWidth() const { return default_col_width_; }
  void SetDefaultColWidth(int width);
  int DefaultRowHeight() const { return default_row_height_; }
  void SetDefaultRowHeight(int height);  // also sets every row
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  int GridLineWidth() const { return line_width_; }
  void SetGridLineWidth(int width);
  BorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(BorderStyle style);  // None or Single (a two-pixel sunken edge)
  bool DefaultDrawing() const { return default_drawing_; }
  void SetDefaultDrawing(bool on) { default_drawing_ = on; }
  bool RangeSelect() const { return range_select_; }
  void SetRangeSelect(bool on) { range_select_ = on; }

  int TopRow() const { return top_row_; }
  void SetTopRow(int row);  // fires on_top_left_changed when it moves
  int Row() const { return row_; }
  void SetRow(int row);  // also selects just that row and scrolls it into view
  int Col() const { return col_; }
  void SetCol(int col);
  GridRange Selection() const { return selection_; }
  void SetSelection(GridRange range);

  // The cell's rectangle in client coordinates; empty when the cell is not in view.
  Rect CellRect(int col, int row) const;
  // The cell under a client point; false (and -1, -1) outside every cell.
  bool MouseToCell(Point at, int& col, int& row) const;
  // Rows from TopRow that fit wholly into the client area (at least 1 when there are rows).
  int VisibleRowCount() const;
  // The highest TopRow that still fills the client area.
  int MaxTopRow() const;
  // Pixel height of all rows with their grid lines.
  int TotalRowsHeight() const;
  bool VertScrollBarShown() const;

  // Paints every cell in view (the backend calls this; headless tests call it through the
  // driver to record what a window draws).
  void Paint(Canvas& canvas);

  std::function<void(Canvas& canvas, int col, int row, const Rect& rect, DrawCellState state)>
      on_draw_cell;
  std::function<void()> on_top_left_changed;

  // ---- From the backends. ----
  void UserScrolled(int top_row);

 protected:
  int HandleOwnKey(int key, ShiftState shift) override;
  void HandleOwnMouseDown(MouseButton button, ShiftState shift, Point at) override;
  void HandleOwnMouseMove(ShiftState shift, Point at) override;
  void HandleOwnMouseUp(MouseButton button, ShiftState shift, Point at) override;
  bool HandleOwnWheel(ShiftState shift, int delta) override;

 private:
  int Frame() const { return border_style_ == BorderStyle::None ? 0 : 2; }
  int RowSpan(int row) const;  // height plus grid line, 0 for a hidden row
  int NextShownRow(int row, int step) const;
  void MoveTo(int row, bool extend);
  void ScrollRowIntoView(int row);

  std::vector<int> col_widths_;
  std::vector<int> row_heights_;
  int default_col_width_ = 64;
  int default_row_height_ = 16;
  int line_width_ = 1;
  BorderStyle border_style_ = BorderStyle::Single;
  bool default_drawing_ = true;
  bool range_select_ = false;
  int top_row_ = 0;
  int row_ = 0;
  int col_ = 0;
  int anchor_ = 0;
  GridRange selection_;
  bool dragging_ = false;
};

}  // namespace linnet::kit
