// A list view in report style: columns with captions and widths, items with a caption, sub
// items and a number of the caller's, one selected item.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/kit/control.h"

namespace linnet::kit {

struct ListColumn {
  std::string caption;
  int width = 50;
  bool operator==(const ListColumn&) const = default;
};

struct ListItem {
  std::string caption;
  std::vector<std::string> sub_items;
  std::intptr_t data = 0;
  bool operator==(const ListItem&) const = default;
};

struct ListViewOptions {
  bool row_select = true;
  bool grid_lines = false;
  bool read_only = true;
  bool hide_selection = false;  // false: the selection stays visible without the focus
  bool column_click = true;     // column headers act as buttons
  bool show_column_headers = true;
};

class ListView : public Control {
 public:
  ListView(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::ListView; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {250, 150}; }

  const ListViewOptions& Options() const { return options_; }
  void SetOptions(const ListViewOptions& options);

  const std::vector<ListColumn>& Columns() const;
  int ColumnCount() const { return static_cast<int>(columns_.size()); }
  void AddColumn(const std::string& caption, int width);
  void SetColumnCaption(int index, const std::string& caption);
  int ColumnWidth(int index) const;  // as the user left it
  void SetColumnWidth(int index, int width);

  const std::vector<ListItem>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const ListItem& Item(int index) const { return items_.at(index); }
  int AddItem(ListItem item);
  void InsertItem(int index, ListItem item);
  void DeleteItem(int index);
  void SetItem(int index, ListItem item);
  void SetItemCaption(int index, const std::string& caption);
  // Sub item `sub` (0 = the second column); missing sub items are added empty.
  void SetSubItem(int index, int sub, const std::string& text);
  void ClearItems();
  void ExchangeItems(int a, int b);
  // Sorts with a comparison that returns < 0, 0 or > 0; equal items keep their order.
  void SortItems(const std::function<int(const ListItem&, const ListItem&)>& compare);
  int IndexOfCaption(const std::string& caption) const;

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);  // fires nothing

  void BeginUpdate() { ++updating_; }
  void EndUpdate();

  std::function<void(int index, bool selected)> on_select_item;
  std::function<void(int column)> on_column_click;

  // ---- For the backends. ----
  // The columns as last set or read, without asking the native control.
  const std::vector<ListColumn>& StoredColumns() const { return columns_; }
  void UserSelect(int index);  // -1: the selection was removed
  void UserColumnClick(int column);
  void UserColumnResized(int column, int width);

 private:
  void ItemsChanged();

  ListViewOptions options_;
  std::vector<ListColumn> columns_;
  std::vector<ListItem> items_;
  int item_index_ = -1;
  int updating_ = 0;
};

}  // namespace linnet::kit
