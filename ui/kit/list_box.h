// A list box of texts with a single selection.
#pragma once

#include <string>
#include <vector>

#include "ui/kit/control.h"
#include "ui/kit/item_list.h"

namespace linnet::kit {

class ListBox : public Control {
 public:
  ListBox(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::ListBox; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {121, 97}; }

  const std::vector<std::string>& Items() const { return list_.Items(); }
  int Count() const { return list_.Count(); }
  const std::string& Item(int index) const { return list_.Item(index); }
  int IndexOf(const std::string& text) const { return list_.IndexOf(text); }
  bool Sorted() const { return list_.Sorted(); }
  void SetSorted(bool sorted);
  int AddItem(const std::string& text);
  void InsertItem(int index, const std::string& text);
  void DeleteItem(int index);
  void SetItem(int index, const std::string& text);
  void ClearItems();
  void ExchangeItems(int a, int b);
  void SetItems(std::vector<std::string> items);

  int ItemIndex() const { return list_.ItemIndex(); }
  void SetItemIndex(int index);  // fires nothing

  // Batches item changes into one update of the native control.
  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  // The user selected an item: it becomes the index, then on_click fires.
  void UserSelect(int index);

 private:
  void ItemsChanged();
  ItemList list_;
  int updating_ = 0;
};

}  // namespace linnet::kit
