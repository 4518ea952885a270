#include "plugin/name_filter.h"

#include <functional>

namespace linnet {
namespace {

size_t Bit(std::string_view name, size_t bits) {
  // The standard hash of a view may leave its low bits poor on some platforms: mixed first.
  uint64_t h = std::hash<std::string_view>{}(name);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return static_cast<size_t>(h % bits);
}

}  // namespace

void TNameFilter::Clear() { std::vector<uint64_t>().swap(words_); }

void TNameFilter::Add(std::string_view name) {
  if (words_.empty()) words_.assign(kBits / 64, 0);
  const size_t bit = Bit(name, kBits);
  words_[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool TNameFilter::MayHold(std::string_view name) const {
  if (words_.empty()) return false;
  const size_t bit = Bit(name, kBits);
  return (words_[bit / 64] >> (bit % 64)) & 1;
}

}  // namespace linnet
