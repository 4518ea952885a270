// The host's file list as the e-mail command reads it: the list box that has the keyboard focus,
// its selected items or, when none is selected, its current item.
//
// On Windows this is the focused window of the calling thread; on Linux the program that plays
// the host answers through platform/posix/emulated_windows.h (no such program: no list).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet::platform {

struct FocusedListItems {
  // True when the texts are the selected items (in the list's order of selection indices); false
  // when nothing is selected and the texts hold the current item's text, or nothing.
  bool selection = false;
  std::vector<std::string> texts;
};

// The items of the focused list box when its window class is `class_name`; nothing when the
// focused window is of another class or no window has the focus.
std::optional<FocusedListItems> ReadFocusedList(std::string_view class_name);

}  // namespace linnet::platform
