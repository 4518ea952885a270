// Changing a list of entries while an index into it (the selected entry) keeps pointing at the
// same entry, or becomes -1 when that entry goes. Shared by the lists behind list boxes, combo
// boxes and list views.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace linnet::kit {

// Inserts at `index` (clamped to the list). The index the entry got.
template <typename T>
int InsertKeepingIndex(std::vector<T>& items, int index, T item, int& selected) {
  index = std::clamp(index, 0, static_cast<int>(items.size()));
  items.insert(items.begin() + index, std::move(item));
  if (selected >= index) ++selected;
  return index;
}

// False for an index outside the list.
template <typename T>
bool EraseKeepingIndex(std::vector<T>& items, int index, int& selected) {
  if (index < 0 || index >= static_cast<int>(items.size())) return false;
  items.erase(items.begin() + index);
  if (selected == index) {
    selected = -1;
  } else if (selected > index) {
    --selected;
  }
  return true;
}

// False when either index lies outside the list.
template <typename T>
bool ExchangeKeepingIndex(std::vector<T>& items, int a, int b, int& selected) {
  const int count = static_cast<int>(items.size());
  if (a < 0 || b < 0 || a >= count || b >= count) return false;
  std::swap(items[a], items[b]);
  if (selected == a) {
    selected = b;
  } else if (selected == b) {
    selected = a;
  }
  return true;
}

}  // namespace linnet::kit
