#include "ui/common/column_fit.h"

#include <algorithm>

#include "ui/kit/list_view.h"
#include "ui/kit/toolkit.h"

namespace linnet {
namespace {

// The list's sunken frame on both sides.
constexpr int kListFrame = 4;
// Above the rows: the header, its text and its margins; one row: its text and the grid line.
constexpr int kHeaderMargins = 8;
constexpr int kRowMargins = 4;

int Need(const TColumnFit& c) { return std::max(c.caption_room, c.content_room); }

// The width of a fitted column when no column may be wider than `cap`.
int Capped(const TColumnFit& c, int cap) {
  return std::max(c.caption_room, std::min(Need(c), cap));
}

}  // namespace

std::vector<int> FitColumnWidths(const std::vector<TColumnFit>& columns, int room) {
  int free = room;
  int needed = 0;
  int widest = 0;
  for (const TColumnFit& c : columns) {
    if (c.user_width) {
      free -= *c.user_width;
    } else {
      needed += Need(c);
      widest = std::max(widest, Need(c));
    }
  }
  std::vector<int> widths;
  if (needed <= free) {
    // Every cell shows whole; the rest is shared, the last fitted column taking what rounding
    // leaves, so that the columns end at the list's edge.
    const int extra = free - needed;
    int given = 0;
    int last = -1;
    for (size_t i = 0; i < columns.size(); ++i) {
      const TColumnFit& c = columns[i];
      if (c.user_width) {
        widths.push_back(*c.user_width);
        continue;
      }
      const int share =
          needed > 0 ? static_cast<int>(static_cast<long long>(extra) * Need(c) / needed) : 0;
      widths.push_back(Need(c) + share);
      given += share;
      last = static_cast<int>(i);
    }
    if (last >= 0) widths[static_cast<size_t>(last)] += extra - given;
    return widths;
  }
  // The largest cap under which the fitted columns still fit (or the captions alone, when even
  // they do not).
  int low = 0;
  int high = widest;
  while (low < high) {
    const int cap = (low + high + 1) / 2;
    int total = 0;
    for (const TColumnFit& c : columns)
      if (!c.user_width) total += Capped(c, cap);
    if (total <= free) {
      low = cap;
    } else {
      high = cap - 1;
    }
  }
  int left = free;
  for (const TColumnFit& c : columns) {
    widths.push_back(c.user_width ? *c.user_width : Capped(c, low));
    if (!c.user_width) left -= widths.back();
  }
  // The pixels the cap could not share go to the cut columns, one each.
  for (size_t i = 0; i < columns.size() && left > 0; ++i) {
    if (columns[i].user_width || Need(columns[i]) <= widths[i]) continue;
    ++widths[i];
    --left;
  }
  return widths;
}

int ColumnRoom(const kit::ListView& list) {
  kit::Toolkit& tk = list.toolkit();
  const int line = tk.TextExtent(list.GetFont(), "Ag").height;
  const int rows_room = list.Height() - kListFrame - line - kHeaderMargins;
  const bool scrolls = list.Count() * (line + kRowMargins) > rows_room;
  return list.Width() - kListFrame - (scrolls ? tk.backend().ScrollBarWidth() : 0);
}

}  // namespace linnet
