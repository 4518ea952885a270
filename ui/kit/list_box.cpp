/*
 * Passes item edits to list_ and tells the control layer about them through ItemsChanged, which
 * stays quiet while an update is open. Selection changes are reported separately and are not held
 * back by BeginUpdate.
 */
#include "ui/kit/list_box.h"

namespace linnet::kit {

ListBox::ListBox(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
}

void ListBox::ItemsChanged() {
  if (updating_ == 0) Changed(Prop::Items);
}

void ListBox::SetSorted(bool sorted) {
  list_.SetSorted(sorted);
  ItemsChanged();
}

int ListBox::AddItem(const std::string& text) {
  const int index = list_.Add(text);
  ItemsChanged();
  return index;
}

void ListBox::InsertItem(int index, const std::string& text) {
  list_.Insert(index, text);
  ItemsChanged();
}

void ListBox::DeleteItem(int index) {
  list_.Delete(index);
  ItemsChanged();
}

void ListBox::SetItem(int index, const std::string& text) {
  list_.Set(index, text);
  ItemsChanged();
}

void ListBox::ClearItems() {
  list_.Clear();
  ItemsChanged();
}

void ListBox::ExchangeItems(int a, int b) {
  list_.Exchange(a, b);
  ItemsChanged();
}

void ListBox::SetItems(std::vector<std::string> items) {
  list_.Assign(std::move(items));
  ItemsChanged();
}

void ListBox::SetItemIndex(int index) {
  list_.SetItemIndex(index);
  Changed(Prop::ItemIndex);
}

void ListBox::EndUpdate() {
  // Updates nest: after two BeginUpdate calls the first EndUpdate only lowers the count to 1, and
  // the second reports the items once. An unmatched call does nothing.
  if (updating_ > 0 && --updating_ == 0) Changed(Prop::Items);
}

void ListBox::UserSelect(int index) {
  if (index < 0 || index >= Count()) return;
  const bool changed = index != ItemIndex();
  list_.SetItemIndex(index);
  // Picking the selected item again skips this report but still clicks.
  if (changed) Changed(Prop::ItemIndex);
  Click();
}

}  // namespace linnet::kit
