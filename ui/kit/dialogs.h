// The platform's common dialogs: choosing a font, a colour, and a file name to save to. Execute
// shows the dialog modally over its form and returns true when the user confirmed it; the
// chosen values are then in the dialog's fields.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/component.h"
#include "ui/kit/font.h"

namespace linnet::kit {

class FontDialog : public Component {
 public:
  using Component::Component;
  Font font;
  bool Execute();
};

class ColorDialog : public Component {
 public:
  using Component::Component;
  Color color = kBlack;
  bool full_open = false;
  // Sixteen custom colours as "ColorA=000000" ... "ColorP=FFFFFF"; hex BBGGRR, "FFFFFFFF" unused.
  std::vector<std::string> custom_colors;
  bool Execute();
};

class SaveDialog : public Component {
 public:
  using Component::Component;
  std::string file_name;
  std::string title;
  std::string filter;  // "Description|*.ext|Other|*.*"
  int filter_index = 1;
  std::string default_ext;  // without the dot
  std::string initial_dir;
  bool overwrite_prompt = false;
  bool hide_read_only = false;
  bool enable_sizing = false;
  bool Execute();
};

}  // namespace linnet::kit
