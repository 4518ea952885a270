// The names of a folder an import fills, as a filter: a name never added is known to be free
// without asking the store, one added (or one that shares its bits) is looked up. Its size follows
// the number of names it is made for, 32 bits a name (3 % false hits at that number), between
// 8 kB and 4 MB, where a set of the names took about 40 bytes a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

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
  // False only for a name never added.
  bool MayHold(std::string_view name) const;
  // Whether a name was added since the filter was emptied.
  bool MayHoldAny() const { return words_ != nullptr; }
  // The filter's size in bits.
  size_t Bits() const { return bits_; }

 private:
  size_t Bit(std::string_view name) const;

  size_t bits_ = kMostBits;
  // Zeroed by writing: pages that a look-up had mapped to the system's zero page would each cost
  // a copy and a flush of every core's address cache at the first name added there.
  std::unique_ptr<uint64_t[]> words_;
};

}  // namespace linnet
