/*
 * Keeps a list of texts and the index of the selected one, adjusting that index as items are
 * inserted, deleted, swapped or sorted. Adding to a sorted list finds the place by binary search,
 * then shares the plain insertion path. Bad indexes are clamped or ignored, and -1 means no
 * selection.
 */
#include "ui/kit/item_list.h"

#include <algorithm>
#include <utility>

#include "base/text.h"

namespace linnet::kit {
namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return AsciiLower(a) < AsciiLower(b);
}

}  // namespace

int ItemList::IndexOf(const std::string& text) const {
  auto it = std::find(items_.begin(), items_.end(), text);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ItemList::SetSorted(bool sorted) {
  sorted_ = sorted;
  if (sorted_) SortItems();
}

int ItemList::Add(const std::string& text) {
  int index = Count();
  if (sorted_) {
    // The upper bound puts a text after those equal to it but for case: adding "B" to a, b, c
    // returns 2.
    index = static_cast<int>(
        std::upper_bound(items_.begin(), items_.end(), text, LessIgnoringCase) - items_.begin());
  }
  Insert(index, text);
  return index;
}

void ItemList::Insert(int index, const std::string& text) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, text);
  // An insertion at or before the selected item pushes it down by one, so the same text stays
  // selected.
  if (item_index_ >= index) ++item_index_;
}

void ItemList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  if (item_index_ == index) {
    item_index_ = -1;
  } else if (item_index_ > index) {
    --item_index_;
  }
}

void ItemList::Set(int index, const std::string& text) {
  if (index < 0 || index >= Count()) return;
  items_[index] = text;
}

void ItemList::Clear() {
  items_.clear();
  item_index_ = -1;
}

void ItemList::Exchange(int a, int b) {
  if (a < 0 || b < 0 || a >= Count() || b >= Count()) return;
  std::swap(items_[a], items_[b]);
  if (item_index_ == a) {
    item_index_ = b;
  } else if (item_index_ == b) {
    item_index_ = a;
  }
}

void ItemList::Assign(std::vector<std::string> items) {
  items_ = std::move(items);
  // Must come before sorting, which would otherwise use the old index on the new items, possibly
  // past their end.
  item_index_ = -1;
  if (sorted_) SortItems();
}

void ItemList::SetItemIndex(int index) { item_index_ = index >= 0 && index < Count() ? index : -1; }

void ItemList::SortItems() {
  // The selection is followed by its text, copied before the items move; among identical texts the
  // first one ends up selected.
  const std::string selected = item_index_ >= 0 ? items_[item_index_] : std::string();
  const bool had_selection = item_index_ >= 0;
  std::stable_sort(items_.begin(), items_.end(), LessIgnoringCase);
  item_index_ = had_selection ? IndexOf(selected) : -1;
}

}  // namespace linnet::kit
