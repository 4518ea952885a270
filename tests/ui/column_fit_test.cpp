// Column widths shared by what the columns show, around the widths the user chose.
#include "ui/common/column_fit.h"

#include <gtest/gtest.h>

#include "ui/kit/headless/headless_toolkit.h"
#include "ui/kit/kit.h"

#include <numeric>
#include <optional>
#include <vector>

namespace linnet {
namespace {

using Widths = std::vector<int>;

// No width of the user's: the column needs the larger of its caption and its content, so
// Fitted(40, 60) needs 60 and Fitted(30, 20) needs 30.
TColumnFit Fitted(int caption, int content) { return {std::nullopt, caption, content}; }
// The content of 500 is far wider than the lists here, so it would show in the result if it
// counted for a column with a width of the user's.
TColumnFit Users(int width, int caption) { return {width, caption, 500}; }

TEST(FitColumnWidths, SharesTheListByCaptionsAndCells) {
  // Spare room is shared in proportion to need: at 241, needs of 60, 30 and 30 give 120 and 60
  // rounded down, and the last takes the remaining 61. Missing room comes off the widest: at 200,
  // needs of 60, 200 and 30 are 90 too many, so 200 becomes 110.
  const struct {
    const char* what;
    std::vector<TColumnFit> columns;
    int room;
    Widths want;
  } cases[] = {
      {"the exact room", {Fitted(40, 60), Fitted(30, 20)}, 90, {60, 30}},
      {"room left over, shared by need, the last ends at the edge",
       {Fitted(40, 60), Fitted(30, 20), Fitted(10, 30)},
       241,
       {120, 60, 61}},
      {"an empty list shares by the captions", {Fitted(40, 0), Fitted(20, 0)}, 120, {80, 40}},
      {"too narrow: the widest gives back first",
       {Fitted(40, 60), Fitted(30, 200), Fitted(10, 30)},
       200,
       {60, 110, 30}},
      {"too narrow for two: they are cut evenly",
       {Fitted(40, 150), Fitted(30, 200), Fitted(10, 30)},
       201,
       {86, 85, 30}},
      {"never below a caption",
       {Fitted(120, 150), Fitted(30, 200), Fitted(10, 30)},
       200,
       {120, 50, 30}},
      {"captions wider than the list keep their room",
       {Fitted(120, 150), Fitted(100, 200)},
       150,
       {120, 100}},
      {"the user's widths are kept, even below a caption, and take their room first",
       {Users(50, 110), Fitted(40, 60), Users(30, 10)},
       200,
       {50, 120, 30}},
      {"only the user's widths", {Users(50, 10), Users(70, 10)}, 300, {50, 70}},
  };
  for (const auto& c : cases) {
    const Widths got = FitColumnWidths(c.columns, c.room);
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST(FitColumnWidths, FittedColumnsEndAtTheListsEdgeWhereCaptionsAllow) {
  const std::vector<TColumnFit> columns = {Fitted(50, 137), Fitted(60, 101), Fitted(45, 160),
                                           Fitted(40, 55)};
  // The captions add up to 195, so every room here can hold them. The needs add up to 453, so the
  // loop covers both cutting and widening.
  for (int room = 200; room <= 700; room += 7) {
    const Widths got = FitColumnWidths(columns, room);
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0), room) << room;
  }
}

// The room inside the list's frame, less the vertical scroll bar once the rows (the font's line
// and 4 pixels each, below a header of the line and 8) need more than the list's height.
TEST(ColumnRoom, LeavesRoomForTheScrollBarOnlyWhenTheRowsNeedOne) {
  kit::HeadlessToolkit tk;
  kit::Form form(tk, "fmList");
  auto* list =
      form.Add<kit::ListView>("lvList", {.left = 0, .top = 0, .width = 300, .height = 100});
  const int line = tk.TextExtent(list->GetFont(), "Ag").height;
  // The rows that fit below the header: with a line of 13 pixels it would be (100 - 4 - 13 - 8) /
  // 17 = 4. Deriving it keeps the test independent of the font's height.
  const int fit = (100 - 4 - line - 8) / (line + 4);
  EXPECT_EQ(ColumnRoom(*list), 296);
  for (int i = 0; i < fit; ++i) list->AddItem({.caption = "row", .sub_items = {}, .data = 0});
  EXPECT_EQ(ColumnRoom(*list), 296) << fit << " rows fit";
  list->AddItem({.caption = "one more", .sub_items = {}, .data = 0});
  EXPECT_EQ(ColumnRoom(*list), 296 - tk.backend().ScrollBarWidth());
  // Back to the number that fits, so the bar's room is given back.
  list->DeleteItem(0);
  EXPECT_EQ(ColumnRoom(*list), 296);
}

}  // namespace
}  // namespace linnet
