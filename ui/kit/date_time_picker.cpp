/*
 * Stores the date and check state and announces changes made by code to the backend; what the user
 * does arrives through UserChanged, which stores it and fires on_change instead.
 */
#include "ui/kit/date_time_picker.h"

#include <cmath>

namespace linnet::kit {

DateTimePicker::DateTimePicker(Container& parent, std::string name)
    : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
}

void DateTimePicker::SetDate(double date) {
  if (date == date_) return;
  date_ = date;
  Changed(Prop::Value);
}

void DateTimePicker::SetShowCheckBox(bool show) {
  show_check_box_ = show;
  Changed(Prop::Style);
}

void DateTimePicker::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Changed(Prop::Value);
}

void DateTimePicker::UserChanged(double date, bool checked) {
  // Repeating the stored state fires nothing.
  if (date == date_ && checked == checked_) return;
  date_ = date;
  checked_ = checked;
  if (on_change) on_change();
}

}  // namespace linnet::kit
