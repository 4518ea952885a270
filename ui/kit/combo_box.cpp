/*
 * Keeps the item list, the selected index and the shown text consistent for both combo styles. The
 * setters store the new state and push it through Changed, whereas the User... methods record what
 * the backend reports, push nothing back and fire the events.
 */
#include "ui/kit/combo_box.h"

namespace linnet::kit {

ComboBox::ComboBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
}

bool ComboBox::WantsKey(int key, ShiftState shift) const {
  (void)shift;
  return dropped_down_ && (key == kKeyReturn || key == kKeyEscape);
}

void ComboBox::SetStyle(ComboStyle style) {
  style_ = style;
  Changed(Prop::Style);
}

void ComboBox::SetDropDownCount(int count) {
  drop_down_count_ = count < 1 ? 1 : count;
  Changed(Prop::Style);
}

void ComboBox::SetSorted(bool sorted) {
  list_.SetSorted(sorted);
  Changed(Prop::Items);
}

int ComboBox::AddItem(const std::string& text) {
  const int index = list_.Add(text);
  Changed(Prop::Items);
  return index;
}

void ComboBox::DeleteItem(int index) {
  list_.Delete(index);
  Changed(Prop::Items);
}

void ComboBox::ClearItems() {
  list_.Clear();
  StoreText({});
  Changed(Prop::Items);
}

void ComboBox::SetItems(std::vector<std::string> items) {
  list_.Assign(std::move(items));
  // A list's text must be one of its items, so it is emptied with the old items; an editable box
  // keeps its text.
  if (style_ == ComboStyle::DropDownList) StoreText({});
  Changed(Prop::Items);
}

void ComboBox::SetItemIndex(int index) {
  list_.SetItemIndex(index);
  if (list_.ItemIndex() >= 0) {
    StoreText(list_.Item(list_.ItemIndex()));
  } else if (style_ == ComboStyle::DropDownList) {
    // Without a selected item only a list loses its text, since an editable box may show text that
    // is no item.
    StoreText({});
  }
  Changed(Prop::ItemIndex);
}

void ComboBox::SetText(const std::string& text) {
  // The index is settled first because for a list it decides below whether the text is kept or
  // emptied.
  list_.SetItemIndex(list_.IndexOf(text));
  if (style_ == ComboStyle::DropDownList) {
    StoreText(list_.ItemIndex() >= 0 ? text : std::string());
  } else {
    StoreText(text);
  }
  Changed(Prop::ItemIndex);
  Changed(Prop::Text);
}

void ComboBox::SetDroppedDown(bool dropped) {
  if (dropped == dropped_down_) return;
  dropped_down_ = dropped;
  Changed(Prop::DroppedDown);
  if (dropped && on_drop_down) on_drop_down();
  if (!dropped && on_close_up) on_close_up();
}

void ComboBox::UserSelect(int index) {
  if (index < 0 || index >= Count()) return;
  list_.SetItemIndex(index);
  StoreText(list_.Item(index));
  if (on_change) on_change();
  if (on_select) on_select();
}

void ComboBox::UserTextChanged(const std::string& text) {
  // A report of the text already stored fires nothing.
  if (text == Text()) return;
  StoreText(text);
  list_.SetItemIndex(list_.IndexOf(text));
  if (on_change) on_change();
}

void ComboBox::UserDroppedDown(bool dropped) {
  if (dropped == dropped_down_) return;
  dropped_down_ = dropped;
  if (dropped && on_drop_down) on_drop_down();
  if (!dropped && on_close_up) on_close_up();
}

}  // namespace linnet::kit
