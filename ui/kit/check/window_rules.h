// The rules of the window check, one set for both of its sides: the headless check reads the
// widget layer's state (ui/kit/headless/form_check.h), the Win32 check reads the real windows
// (tools/wfxhost). Each side measures what it sees (text sizes in the control's font, client
// sizes, column widths); these rules tell from the measures whether a control's content is cut,
// whether an overlap or a cover is meant, and how a control's line of the check reads.
#pragma once

#include <string>
#include <vector>

namespace linnet::kit::window_check {

struct Extent {
  int width = 0;
  int height = 0;
};

// A push button (with or without pictures): its text (none: {0, 0}) with a little air on each
// side, and each picture with its frame, inside the button.
bool PushButtonCut(bool has_text, Extent text, const std::vector<Extent>& pictures, Extent client);
// A check box or radio button: its mark, the gap after it and its text.
bool CheckBoxCut(Extent text, Extent client);
// A label: its text, wrapped where the label wraps.
bool LabelCut(Extent text, Extent client);
// A single-line edit: one line of its font inside its frame.
bool EditCut(int line_height, int client_height);
// A combo box: its text beside the drop-down button.
bool ComboBoxCut(int text_width, int button_width, int client_width);
// A list box: each item's text.
bool ListBoxCut(const std::vector<int>& item_widths, int client_width);
// A list view: a column narrower than its caption, or columns past the list's edge together.
// A cell wider than its column ends in "..." by design: the user widens the column.
struct ListColumnLook {
  int caption_width = 0;  // 0: no caption
  int width = 0;
};
bool ListViewCut(const std::vector<ListColumnLook>& columns, int client_width);
// A group box: its caption in the frame's top edge.
bool GroupCut(int caption_width, int client_width);

// An overlap of two siblings that is meant: a control lying over the grid (an editor placed on
// a cell; the grid comes first among the siblings), and arrows on their edit.
bool OverlapMeant(bool control_is_grid, bool other_is_grid, bool other_comes_first, bool buddies);
// A grid is not covered by an editor placed on one of its cells (a sibling of the grid).
bool CoverMeant(bool control_is_grid, bool hit_is_sibling);

// "inspect FORM NAME CLASS LEFT,TOP,WIDTH,HEIGHT [covered] [cut] [overlaps=OTHER...] [blank]",
// the position in the form's client area.
struct ControlLook {
  int left = 0, top = 0, width = 0, height = 0;
  bool covered = false;
  bool cut = false;
  std::vector<std::string> overlaps;
  bool blank = false;
};
std::string InspectLine(const std::string& form, const std::string& name,
                        const std::string& window_class, const ControlLook& look);

}  // namespace linnet::kit::window_check
