// A date picker showing a date in the system's short date format, optionally with a check box
// that says whether there is a date at all.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/control.h"

namespace linnet::kit {

class DateTimePicker : public Control {
 public:
  DateTimePicker(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::DateTimePicker; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {186, 21}; }

  // OLE day number; the picker shows its date part.
  double Date() const { return date_; }
  void SetDate(double date);
  bool ShowCheckBox() const { return show_check_box_; }
  void SetShowCheckBox(bool show);
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);

  std::function<void()> on_change;

  // The user changed the date or the check box.
  void UserChanged(double date, bool checked);

 private:
  double date_ = 0;
  bool show_check_box_ = false;
  bool checked_ = true;
};

}  // namespace linnet::kit
