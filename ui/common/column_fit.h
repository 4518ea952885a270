// Widths of a list's columns at the font and in the language in use. A width the user gave a
// column stays as it is. The other columns share the rest of the list's width by what they
// show: each gets the room its caption and its widest cell need; room left over is shared in
// proportion to those needs, so that no blank stub stands beside the last column. When the list
// is too narrow for every cell, the widest columns give back first, evenly, down to what the
// narrower ones need, and never below their captions' room.
#pragma once

#include <optional>
#include <vector>

namespace linnet {

namespace kit {
class ListView;
}

struct TColumnFit {
  std::optional<int> user_width;  // the user's own width, kept
  int caption_room = 0;           // what the caption needs at the list's font, margins included
  int content_room = 0;           // what the widest cell needs, margins included
};

// `room`: the width inside the list's frame the columns may take (less a vertical scroll bar
// when the rows need one).
std::vector<int> FitColumnWidths(const std::vector<TColumnFit>& columns, int room);

// The room a list view's columns have: its width inside its frame, less the vertical scroll bar
// when its rows need more than its height (the rows' height estimated from its font, a little
// high rather than low).
int ColumnRoom(const kit::ListView& list);

}  // namespace linnet
