// The names of a folder an import fills, as a filter: a name never added is known to be free
// without asking the store, one added (or one that shares its bits) is looked up. Its size follows
// the number of names it is made for, 32 bits a name (3 % false hits at that number), between
// 8 kB and 4 MB, where a set of the names took about 40 bytes a name. Beside it, the items looked
// up last with their IDs, one in each of 1024 slots by the hash of the name: a file's namesakes
// mostly meet the same few names, known after the first lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

class TNameFilter {
 public:
  static constexpr size_t kLeastBits = size_t{1} << 16;  // 8 kB
  static constexpr size_t kMostBits = size_t{1} << 25;   // 4 MB: 3 % false hits at a million names
  static constexpr size_t kBitsPerName = 32;

  // Empties the filter and sizes it for `names` names (more only make false hits likelier); its
  // memory is taken at the first Add.
  void Clear(size_t names);
  void Add(std::string_view name);
  // Keeps the item `id` that a lookup found for `name`, which Holder knows until another name
  // of its slot is kept.
  void Remember(std::string_view name, int id);
  // False only for a name never added.
  bool MayHold(std::string_view name) const;
  // The ID of the item kept for `name` when the filter still holds it; nullopt otherwise.
  std::optional<int> Holder(std::string_view name) const;
  // Whether a name was added since the filter was emptied.
  bool MayHoldAny() const { return words_ != nullptr; }
  // The filter's size in bits.
  size_t Bits() const { return bits_; }

 private:
  size_t Bit(std::string_view name) const;
  static constexpr size_t kHolderSlots = 1024;
  struct THolder {
    std::string name;
    int id = 0;
  };

  size_t bits_ = kMostBits;
  // Zeroed by writing: pages that a look-up had mapped to the system's zero page would each cost
  // a copy and a flush of every core's address cache at the first name added there.
  std::unique_ptr<uint64_t[]> words_;
  std::vector<THolder> holders_;  // empty, or kHolderSlots of them
};

}  // namespace linnet
