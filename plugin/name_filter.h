// The names of a folder an import fills, as a filter of fixed size: a name never added is known
// to be free without asking the store, one added (or one that shares its bits) is looked up. It
// takes the same memory for a folder of ten names and of a million, where a set of them took
// about 40 bytes a name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace linnet {

class TNameFilter {
 public:
  // Empties the filter; its memory is taken at the first Add.
  void Clear();
  void Add(std::string_view name);
  // False only for a name never added.
  bool MayHold(std::string_view name) const;
  // Whether a name was added since the filter was emptied.
  bool MayHoldAny() const { return words_ != nullptr; }

 private:
  static constexpr size_t kBits = size_t{1} << 25;  // 4 MB: 3 % false hits at a million names
  struct TFree {
    void operator()(uint64_t* words) const { std::free(words); }
  };
  // From calloc: the system's zero pages, so that only the pages of names added take memory.
  std::unique_ptr<uint64_t[], TFree> words_;
};

}  // namespace linnet
