#include "plugin/name_filter.h"

#include <functional>
#include <new>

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

void TNameFilter::Clear() { words_.reset(); }

void TNameFilter::Add(std::string_view name) {
  if (!words_) {
    words_.reset(static_cast<uint64_t*>(std::calloc(kBits / 64, sizeof(uint64_t))));
    if (!words_) throw std::bad_alloc();
  }
  const size_t bit = Bit(name, kBits);
  words_[bit / 64] |= uint64_t{1} << (bit % 64);
}

bool TNameFilter::MayHold(std::string_view name) const {
  if (!words_) return false;
  const size_t bit = Bit(name, kBits);
  return (words_[bit / 64] >> (bit % 64)) & 1;
}

}  // namespace linnet
