// The owner-drawn grid: cell geometry, hidden rows, scrolling, selection and painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

namespace linnet::kit {
namespace {

// Two columns of 100 and 150 pixels, ten rows of 16; client area 300 x 100 without a frame.
class GridForm : public Form {
 public:
  // Without a border the client area is the full 300 x 100, which the sums in the tests rely on.
  // Row heights are left at the default of 16, and a grid line makes each row 17.
  explicit GridForm(Toolkit& tk) : Form(tk, "fmGrid") {
    grid = Add<DrawGrid>("dgr", {.width = 300, .height = 100});
    grid->SetBorderStyle(BorderStyle::None);
    grid->SetColCount(2);
    grid->SetRowCount(10);
    grid->SetColWidth(0, 100);
    grid->SetColWidth(1, 150);
    // Needed for Shift with the arrow keys to select several rows.
    grid->SetRangeSelect(true);
  }
  DrawGrid* grid;
};

TEST(KitGrid, CellsFollowEachOtherWithTheirGridLines) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  EXPECT_TRUE(g.VertScrollBarShown());  // 10 x 17 > 100
  // The scroll bar takes 17 of the 300 pixels.
  EXPECT_EQ(g.ClientWidth(), 283);
  EXPECT_EQ(g.CellRect(0, 0), (Rect{0, 0, 100, 16}));
  // Column 1 starts after 100 pixels and a line, row 2 after 2 x 17 = 34. The line itself is
  // outside the rectangle.
  EXPECT_EQ(g.CellRect(1, 2), (Rect{101, 34, 251, 50}));
  EXPECT_EQ(g.CellRect(0, 6), (Rect{}));  // starts below the client area
  // Counts whole rows: five take 85 pixels, and the sixth, from 85 to 101, is cut off.
  EXPECT_EQ(g.VisibleRowCount(), 5);
  int col = 0;
  int row = 0;
  ASSERT_TRUE(g.MouseToCell({100, 16}, col, row));  // the grid line belongs to the cell
  EXPECT_EQ(col, 0);
  EXPECT_EQ(row, 0);
  EXPECT_FALSE(g.MouseToCell({260, 5}, col, row));  // right of the last column
  EXPECT_EQ(col, -1);
}

// A hidden row loses its grid line as well as its height. That is why row 3 follows row 0 at 17
// and the total is 8 x 17 = 136.
TEST(KitGrid, RowsOfHeightZeroTakeNoRoom) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  g.SetRowHeight(1, 0);
  g.SetRowHeight(2, 0);
  EXPECT_EQ(g.CellRect(0, 1), (Rect{}));
  EXPECT_EQ(g.CellRect(0, 3), (Rect{0, 17, 100, 33}));
  EXPECT_EQ(g.TotalRowsHeight(), 8 * 17);
  g.SetRow(0);
  tk.WhenShown("fmGrid", [](FormDriver& d) {
    d.Focus("dgr");
    d.PressKey(kKeyDown);  // skips the hidden rows
    d.CloseWindow();
  });
  form.ShowModal();
  EXPECT_EQ(g.Row(), 3);
}

TEST(KitGrid, TopRowStopsWhereTheLastRowsFillTheView) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  int moves = 0;
  g.on_top_left_changed = [&] { ++moves; };
  EXPECT_EQ(g.MaxTopRow(), 5);  // rows 5..9 take 85 of 100 pixels; row 4 would not fit
  // Row 8 is past the limit and becomes 5. Asking for 5 again changes nothing, so
  // on_top_left_changed has fired once when moves is checked, before SetRow scrolls again.
  g.SetTopRow(8);
  EXPECT_EQ(g.TopRow(), 5);
  g.SetTopRow(5);
  EXPECT_EQ(moves, 1);
  g.SetRow(1);  // scrolls back up to show it
  EXPECT_EQ(g.TopRow(), 1);
}

TEST(KitGrid, KeysAndPointerMoveTheCurrentRowAndExtendTheRange) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  tk.WhenShown("fmGrid", [&](FormDriver& d) {
    // 40 / 17 is 2, so the click lands in row 2, which also becomes the fixed end of the range
    // that Shift extends to 4.
    d.ClickAt("dgr", {10, 40});  // row 2
    EXPECT_TRUE(g.Focused());
    EXPECT_EQ(g.Row(), 2);
    d.PressKey(kKeyDown, kShift);
    d.PressKey(kKeyDown, kShift);
    EXPECT_EQ(g.Selection(), (GridRange{2, 4}));
    // Without Shift the range shrinks to the current row, and the view scrolls to its limit to
    // show row 9.
    d.PressKey(kKeyEnd);
    EXPECT_EQ(g.Row(), 9);
    EXPECT_EQ(g.Selection(), (GridRange{9, 9}));
    EXPECT_EQ(g.TopRow(), 5);
    // A page is the five whole rows in view: 9 - 5 = 4.
    d.PressKey(kKeyPageUp);
    EXPECT_EQ(g.Row(), 4);
    // A negative delta scrolls down, and 5 is the largest top row this grid allows.
    d.Wheel("dgr", -120, {5, 5});
    EXPECT_EQ(g.TopRow(), 5);
    d.CloseWindow();
  });
  form.ShowModal();
}

TEST(KitGrid, HandlersConsumeKeysBeforeTheGridMoves) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  g.on_key_down = [](int& key, ShiftState) {
    // Zeroing the key keeps it from the grid, which would otherwise move to row 1.
    if (key == kKeyDown) key = 0;
  };
  tk.WhenShown("fmGrid", [](FormDriver& d) {
    d.Focus("dgr");
    d.PressKey(kKeyDown);
    d.CloseWindow();
  });
  form.ShowModal();
  EXPECT_EQ(g.Row(), 0);
}

TEST(KitGrid, PaintCallsTheDrawHandlerForEveryCellInView) {
  HeadlessToolkit tk;
  GridForm form(tk);
  DrawGrid& g = *form.grid;
  // With default drawing off, the handler's FillRect is the one operation for a cell, so
  // operations and cells share their indexes.
  g.SetDefaultDrawing(false);
  g.SetTopRow(3);
  g.SetSelection({4, 5});
  std::vector<std::string> cells;
  g.on_draw_cell = [&](Canvas& canvas, int col, int row, const Rect& rect, DrawCellState state) {
    cells.push_back(std::to_string(col) + "," + std::to_string(row) +
                    (state.selected ? " selected" : ""));
    canvas.brush = {kWhite, BrushStyle::Solid};
    canvas.FillRect(rect);
  };
  tk.WhenShown("fmGrid", [&](FormDriver& d) {
    const auto ops = d.Paint("dgr");
    ASSERT_EQ(ops.size(), 12u);  // rows 3..8, the last one partly in view
    EXPECT_EQ(ops[2].rect, (Rect{0, 17, 100, 33}));
    d.CloseWindow();
  });
  form.ShowModal();
  // Still 12 after the showing, so the handler ran for the Paint call alone. Cells come row by
  // row: index 2 is row 4, column 0, and index 5 is row 5, column 1.
  ASSERT_EQ(cells.size(), 12u);
  EXPECT_EQ(cells[0], "0,3");
  EXPECT_EQ(cells[2], "0,4 selected");
  EXPECT_EQ(cells[5], "1,5 selected");
}

}  // namespace
}  // namespace linnet::kit
