#include "ui/kit/list_view.h"

#include <algorithm>
#include <utility>

#include "ui/kit/index_keeping.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

ListView::ListView(Container& parent, std::string name) : Control(parent, std::move(name)) {
  set_color_silently(kColorWindow);
}

void ListView::SetOptions(const ListViewOptions& options) {
  options_ = options;
  Changed(Prop::Style);
}

const std::vector<ListColumn>& ListView::Columns() const {
  // Once a native control exists it may hold newer widths, so they are pulled into columns_ before
  // it is returned. The const_cast lets a const getter refresh this stored copy.
  if (peer()) toolkit().backend().Pull(const_cast<ListView&>(*this), Prop::Columns);
  return columns_;
}

void ListView::AddColumn(const std::string& caption, int width) {
  columns_.push_back({caption, width});
  Changed(Prop::Columns);
}

void ListView::SetColumnCaption(int index, const std::string& caption) {
  if (index < 0 || index >= ColumnCount()) return;
  columns_[index].caption = caption;
  Changed(Prop::Columns);
}

int ListView::ColumnWidth(int index) const {
  if (index < 0 || index >= ColumnCount()) return 0;
  // Goes through Columns rather than columns_ to get the width the user left.
  return Columns()[index].width;
}

void ListView::SetColumnWidth(int index, int width) {
  if (index < 0 || index >= ColumnCount()) return;
  columns_[index].width = width;
  Changed(Prop::Columns);
}

void ListView::ItemsChanged() {
  if (updating_ == 0) Changed(Prop::Items);
}

int ListView::AddItem(ListItem item) {
  items_.push_back(std::move(item));
  ItemsChanged();
  return Count() - 1;
}

void ListView::InsertItem(int index, ListItem item) {
  InsertKeepingIndex(items_, index, std::move(item), item_index_);
  ItemsChanged();
}

void ListView::DeleteItem(int index) {
  if (EraseKeepingIndex(items_, index, item_index_)) ItemsChanged();
}

void ListView::SetItem(int index, ListItem item) {
  if (index < 0 || index >= Count()) return;
  items_[index] = std::move(item);
  ItemsChanged();
}

void ListView::SetItemCaption(int index, const std::string& caption) {
  if (index < 0 || index >= Count()) return;
  items_[index].caption = caption;
  ItemsChanged();
}

void ListView::SetSubItem(int index, int sub, const std::string& text) {
  if (index < 0 || index >= Count() || sub < 0) return;
  auto& subs = items_[index].sub_items;
  // With one sub item present and sub 3, the list grows to four, leaving 1 and 2 empty.
  if (static_cast<int>(subs.size()) <= sub) subs.resize(sub + 1);
  subs[sub] = text;
  ItemsChanged();
}

void ListView::ClearItems() {
  items_.clear();
  item_index_ = -1;
  ItemsChanged();
}

void ListView::ExchangeItems(int a, int b) {
  if (ExchangeKeepingIndex(items_, a, b, item_index_)) ItemsChanged();
}

// Tags each item with whether it was selected, sorts the pairs, then rebuilds items_ and finds the
// selection again by its tag. Comparing texts instead could pick the wrong one of two equal items.
void ListView::SortItems(const std::function<int(const ListItem&, const ListItem&)>& compare) {
  const ListItem* selected = item_index_ >= 0 ? &items_[item_index_] : nullptr;
  std::vector<std::pair<ListItem, bool>> tagged;
  // Moving an item's contents leaves its address unchanged, so the comparison with selected still
  // works.
  for (auto& item : items_) tagged.emplace_back(std::move(item), &item == selected);
  std::stable_sort(tagged.begin(), tagged.end(),
                   [&](const auto& a, const auto& b) { return compare(a.first, b.first) < 0; });
  items_.clear();
  item_index_ = -1;
  for (auto& [item, was_selected] : tagged) {
    // Count() before the push is the index this item is about to get.
    if (was_selected) item_index_ = Count();
    items_.push_back(std::move(item));
  }
  ItemsChanged();
}

int ListView::IndexOfCaption(const std::string& caption) const {
  for (int i = 0; i < Count(); ++i) {
    if (items_[i].caption == caption) return i;
  }
  return -1;
}

void ListView::SetItemIndex(int index) {
  item_index_ = index >= 0 && index < Count() ? index : -1;
  Changed(Prop::ItemIndex);
}

void ListView::EndUpdate() {
  if (updating_ > 0 && --updating_ == 0) Changed(Prop::Items);
}

void ListView::UserSelect(int index) {
  if (index >= Count()) return;
  if (index < 0) index = -1;
  // A report of the index already held ends here, so handlers hear only real changes.
  if (index == item_index_) return;
  const int old = item_index_;
  // Stored before the handlers run, so they read the new index. The old item is reported as
  // deselected first, then the new one as selected.
  item_index_ = index;
  if (old >= 0 && on_select_item) on_select_item(old, false);
  if (index >= 0 && on_select_item) on_select_item(index, true);
}

void ListView::UserColumnClick(int column) {
  if (column >= 0 && column < ColumnCount() && on_column_click) on_column_click(column);
}

void ListView::UserColumnResized(int column, int width) {
  if (column >= 0 && column < ColumnCount()) columns_[column].width = width;
}

}  // namespace linnet::kit
