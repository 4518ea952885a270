#include "plugin/name_filter.h"

#include <functional>

namespace linnet {

namespace {

size_t HolderSlot(std::string_view name, size_t slots) {
  return std::hash<std::string_view>{}(name) % slots;
}

}  // namespace

void TNameFilter::Clear(size_t names) {
  words_.reset();
  holders_.clear();
  bits_ = kLeastBits;
  while (bits_ < kMostBits && bits_ / kBitsPerName < names) bits_ *= 2;
}

size_t TNameFilter::Bit(std::string_view name) const {
  // The standard hash of a view may leave its low bits poor on some platforms: mixed first.
  uint64_t h = std::hash<std::string_view>{}(name);
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return static_cast<size_t>(h & (bits_ - 1));
}

void TNameFilter::Add(std::string_view name) {
  if (!words_) words_.reset(new uint64_t[bits_ / 64]());
  const size_t bit = Bit(name);
  words_[bit / 64] |= uint64_t{1} << (bit % 64);
}

void TNameFilter::Remember(std::string_view name, int id) {
  if (holders_.empty()) holders_.resize(kHolderSlots);
  THolder& holder = holders_[HolderSlot(name, kHolderSlots)];
  holder.name = name;
  holder.id = id;
}

std::optional<int> TNameFilter::Holder(std::string_view name) const {
  if (holders_.empty()) return std::nullopt;
  const THolder& holder = holders_[HolderSlot(name, kHolderSlots)];
  if (holder.name.empty() || holder.name != name) return std::nullopt;
  return holder.id;
}

bool TNameFilter::MayHold(std::string_view name) const {
  if (!words_) return false;
  const size_t bit = Bit(name);
  return (words_[bit / 64] >> (bit % 64)) & 1;
}

}  // namespace linnet
