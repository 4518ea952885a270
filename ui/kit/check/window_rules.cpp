/*
 * Decides from sizes measured by the caller whether a control's content fits, whether an overlap
 * or cover is intended, and how the result is written as one line. The functions keep no state and
 * call no window system, so equal measures give equal verdicts. The cut rules add a fixed room to
 * the content and compare with the client size; content that fits exactly is not cut.
 */
#include "ui/kit/check/window_rules.h"

#include <algorithm>

namespace linnet::kit::window_check {
namespace {

// Room a caption needs beside its text: a push button's frame and a little air on each side,
// a picture's frame and the gap between a picture and the text, a check box's mark and the gap
// after it, a list box item's air, a header's or a group caption's margins.
constexpr int kTextMargin = 3;
constexpr int kPictureMargin = 2;
constexpr int kPictureGap = 4;
constexpr int kCheckRoom = 18;
constexpr int kItemAir = 4;
constexpr int kCaptionMargins = 12;

}  // namespace

// Text and pictures are summed side by side, while the height is that of the tallest. Text 50 wide
// with a 16 by 16 picture needs 50 + 6 + 16 + 4 = 76, so it is cut in a client width of 75.
// Without text, each picture brings its own margins instead of the gap: 16 + 4 = 20.
bool PushButtonCut(bool has_text, Extent text, const std::vector<Extent>& pictures, Extent client) {
  int width = has_text ? text.width + 2 * kTextMargin : 0;
  int height = has_text ? text.height : 0;
  for (const Extent& picture : pictures) {
    width += picture.width + (has_text ? kPictureGap : 2 * kPictureMargin);
    height = std::max(height, picture.height);
  }
  return width > client.width || height + 2 * kPictureMargin > client.height;
}

bool CheckBoxCut(Extent text, Extent client) {
  return kCheckRoom + text.width > client.width || text.height > client.height;
}

bool LabelCut(Extent text, Extent client) {
  return text.width > client.width || text.height > client.height;
}

bool EditCut(int line_height, int client_height) { return line_height > client_height; }

bool ComboBoxCut(int text_width, int button_width, int client_width) {
  return text_width + button_width + 2 * kTextMargin > client_width;
}

bool ListBoxCut(const std::vector<int>& item_widths, int client_width) {
  // An empty list is not cut, as no item is too wide.
  return std::any_of(item_widths.begin(), item_widths.end(),
                     [&](int width) { return width + kItemAir > client_width; });
}

bool ListViewCut(const std::vector<ListColumnLook>& columns, int client_width) {
  int total = 0;
  for (const ListColumnLook& column : columns) {
    total += column.width;
    // A column without a caption skips this test, but its width still counts in the total. A
    // caption of 40 needs a column of at least 52.
    if (column.caption_width > 0 && column.caption_width + kCaptionMargins > column.width)
      return true;
  }
  return total > client_width;
}

bool GroupCut(int caption_width, int client_width) {
  return caption_width > 0 && caption_width + kCaptionMargins > client_width;
}

bool OverlapMeant(bool control_is_grid, bool other_is_grid, bool other_comes_first, bool buddies) {
  // The answer stays the same when the two controls swap roles, provided the order flag is flipped
  // too.
  return (other_is_grid && other_comes_first) || (control_is_grid && !other_comes_first) || buddies;
}

bool CoverMeant(bool control_is_grid, bool hit_is_sibling) {
  return control_is_grid && hit_is_sibling;
}

std::string InspectLine(const std::string& form, const std::string& name,
                        const std::string& window_class, const ControlLook& look) {
  std::string line = "inspect " + form + " " + name + " " + window_class + " " +
                     std::to_string(look.left) + "," + std::to_string(look.top) + "," +
                     std::to_string(look.width) + "," + std::to_string(look.height);
  if (look.covered) line += " covered";
  if (look.cut) line += " cut";
  // Each overlapped control gets its own overlaps= word, in the order of the list.
  for (const std::string& other : look.overlaps) line += " overlaps=" + other;
  if (look.blank) line += " blank";
  return line;
}

}  // namespace linnet::kit::window_check
