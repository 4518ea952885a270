// Widths of a list's columns at the font and in the language in use. A width the user gave a
// column stays as it is. Every other column takes its design width, grown in step with the list
// (a scaled dialog's list grows with its font), and at least the room its caption needs. When
// those columns together no longer fit in the list, they give back what they have beyond their
// captions' room, the last column first, so that no column is pushed past the list's edge where
// that can be helped.
#pragma once

#include <optional>
#include <vector>

namespace linnet {

struct TColumnFit {
  std::optional<int> user_width;  // the user's own width, kept
  int design_width = 0;           // the width at the list's design size
  int caption_room = 0;           // what the caption needs at the list's font, margins included
};

// `list_width` and `design_list_width`: the list's width now and as designed; `inner_width`:
// the room inside the list's frame.
std::vector<int> FitColumnWidths(const std::vector<TColumnFit>& columns, int list_width,
                                 int design_list_width, int inner_width);

}  // namespace linnet
