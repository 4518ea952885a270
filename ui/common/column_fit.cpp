#include "ui/common/column_fit.h"

#include <algorithm>

namespace linnet {

std::vector<int> FitColumnWidths(const std::vector<TColumnFit>& columns, int list_width,
                                 int design_list_width, int inner_width) {
  std::vector<int> widths;
  int total = 0;
  for (const TColumnFit& c : columns) {
    int width = 0;
    if (c.user_width) {
      width = *c.user_width;
    } else {
      const int grown =
          design_list_width > 0 && list_width > design_list_width
              ? (c.design_width * list_width + design_list_width / 2) / design_list_width
              : c.design_width;
      width = std::max(grown, c.caption_room);
    }
    widths.push_back(width);
    total += width;
  }
  for (size_t i = columns.size(); i-- > 0 && total > inner_width;) {
    if (columns[i].user_width) continue;
    const int spare = std::max(widths[i] - columns[i].caption_room, 0);
    const int given = std::min(spare, total - inner_width);
    widths[i] -= given;
    total -= given;
  }
  return widths;
}

}  // namespace linnet
