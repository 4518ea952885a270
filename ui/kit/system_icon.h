// One of the window system's own icons (the question mark, the warning sign, the error cross,
// the information mark), as message boxes show them beside their text; drawn at the control's
// size, which the form's scale sets (32 x 32 pixels in a design at 96 DPI).
#pragma once

#include <string>

#include "ui/kit/control.h"

namespace linnet::kit {

enum class SystemIconKind { None, Question, Warning, Error, Information };

class SystemIcon : public Control {
 public:
  SystemIcon(Container& parent, std::string name) : Control(parent, std::move(name)) {
    set_tab_stop_silently(false);
  }

  ControlKind Kind() const override { return ControlKind::SystemIcon; }
  Size DefaultSize() const override { return {32, 32}; }

  SystemIconKind Icon() const { return icon_; }
  void SetIcon(SystemIconKind icon) {
    if (icon == icon_) return;
    icon_ = icon;
    Changed(Prop::Icon);
  }

 private:
  SystemIconKind icon_ = SystemIconKind::None;
};

}  // namespace linnet::kit
