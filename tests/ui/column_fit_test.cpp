// Column widths fitted to the font and the language in use, around the widths the user chose.
#include "ui/common/column_fit.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace linnet {
namespace {

using Widths = std::vector<int>;

TColumnFit Fitted(int design, int caption) { return {std::nullopt, design, caption}; }
TColumnFit Users(int width, int caption) { return {width, 90, caption}; }

TEST(FitColumnWidths, FollowsTheDesignTheListAndTheCaptions) {
  const struct {
    const char* what;
    std::vector<TColumnFit> columns;
    int design_list_width;
    int list_width;
    Widths want;
  } cases[] = {
      {"at the design's size and font", {Fitted(90, 60), Fitted(80, 40)}, 200, 200, {90, 80}},
      {"a list grown by half", {Fitted(90, 60), Fitted(80, 40)}, 200, 300, {135, 120}},
      {"a caption wider than the column", {Fitted(90, 110), Fitted(80, 40)}, 200, 200, {110, 80}},
      {"the user's width, even below its caption",
       {Users(50, 110), Fitted(80, 40)},
       200,
       200,
       {50, 80}},
      {"too wide together: the last gives back first, down to its caption",
       {Fitted(90, 60), Fitted(90, 120), Fitted(80, 70)},
       290,
       290,
       {90, 120, 76}},
      {"more than the last can give",
       {Fitted(90, 60), Fitted(90, 150), Fitted(80, 70)},
       290,
       290,
       {66, 150, 70}},
      {"the user's widths give nothing back",
       {Fitted(90, 60), Users(200, 10), Users(90, 10)},
       290,
       290,
       {60, 200, 90}},
      {"a list narrower than designed keeps the design's widths", {Fitted(90, 60)}, 200, 150, {90}},
  };
  for (const auto& c : cases) {
    // The list's frame takes 4 pixels of its width.
    EXPECT_EQ(FitColumnWidths(c.columns, c.list_width, c.design_list_width, c.list_width - 4),
              c.want)
        << c.what;
  }
}

}  // namespace
}  // namespace linnet
