#include <array>

#include "plugin/icon_loader.h"

namespace linnet {
namespace {

constexpr int kFirstIcon = 1001;
constexpr int kLastIcon = 1007;
// The large size of the Windows desktop at its default resolution.
constexpr int kLargeIconSize = 32;

}  // namespace

int LargeIconSize() { return kLargeIconSize; }

IconHandle LoadModuleIcon(int number, int size) {
  // One record per resource and size: a handle stays valid as long as the module is loaded,
  // as a Windows icon handle does until it is destroyed.
  static std::array<TIconRecord, kLastIcon - kFirstIcon + 1> small{}, large{};
  if (number < kFirstIcon || number > kLastIcon) return nullptr;
  if (size != kSmallIconSize && size != kLargeIconSize) return nullptr;
  TIconRecord& record = (size == kSmallIconSize ? small : large)[number - kFirstIcon];
  record = {number, size};
  return &record;
}

void DestroyModuleIcon(IconHandle) {}

}  // namespace linnet
