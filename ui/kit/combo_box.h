// A combo box: an edit with a drop-down list (DropDown), or a drop-down list only
// (DropDownList), whose text is always the selected item.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/control.h"
#include "ui/kit/item_list.h"

namespace linnet::kit {

enum class ComboStyle { DropDown, DropDownList };

class ComboBox : public Control {
 public:
  ComboBox(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::ComboBox; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {145, 21}; }
  // While the list is dropped down, Enter and Esc close it instead of acting on the form.
  bool WantsKey(int key, ShiftState shift) const override;
  // Keeps the height the window system gives it for its font when the form scales.
  void ScaleFromDesign(const Rect& design, int num, int den) override {
    const int height = Height();
    Control::ScaleFromDesign(design, num, den);
    SetHeight(height);
  }

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle style);
  int DropDownCount() const { return drop_down_count_; }
  void SetDropDownCount(int count);

  const std::vector<std::string>& Items() const { return list_.Items(); }
  int Count() const { return list_.Count(); }
  const std::string& Item(int index) const { return list_.Item(index); }
  int IndexOf(const std::string& text) const { return list_.IndexOf(text); }
  bool Sorted() const { return list_.Sorted(); }
  void SetSorted(bool sorted);
  int AddItem(const std::string& text);
  void DeleteItem(int index);
  void ClearItems();  // also empties the text
  void SetItems(std::vector<std::string> items);

  int ItemIndex() const { return list_.ItemIndex(); }
  // Selects an item and shows its text (-1: none and, for a list, no text); fires nothing.
  void SetItemIndex(int index);
  // A list selects the item equal to the text (none when absent); an editable box shows the
  // text and selects the equal item when there is one. Fires nothing.
  void SetText(const std::string& text) override;

  bool DroppedDown() const { return dropped_down_; }
  void SetDroppedDown(bool dropped);

  std::function<void()> on_change;  // the user typed or chose an item
  std::function<void()> on_select;  // the user chose an item
  std::function<void()> on_drop_down;
  std::function<void()> on_close_up;

  // ---- From the backends. ----
  void UserSelect(int index);  // chose an item: on_change, then on_select
  void UserTextChanged(const std::string& text);
  void UserDroppedDown(bool dropped);

 private:
  ItemList list_;
  ComboStyle style_ = ComboStyle::DropDown;
  int drop_down_count_ = 8;
  bool dropped_down_ = false;
};

}  // namespace linnet::kit
