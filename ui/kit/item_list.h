// The list of texts behind a list box or a combo box, with the selection kept in step when
// items come and go. Sorted lists insert in case-insensitive order.
#pragma once

#include <string>
#include <vector>

namespace linnet::kit {

class ItemList {
 public:
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Item(int index) const { return items_.at(index); }
  int IndexOf(const std::string& text) const;  // exact match, -1 when absent

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  int Add(const std::string& text);  // the index it got
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Set(int index, const std::string& text);
  void Clear();
  void Exchange(int a, int b);
  void Assign(std::vector<std::string> items);

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);  // out of range: -1

 private:
  void SortItems();
  std::vector<std::string> items_;
  bool sorted_ = false;
  int item_index_ = -1;
};

}  // namespace linnet::kit
