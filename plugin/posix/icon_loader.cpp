#include "plugin/icon_loader.h"

namespace linnet {
namespace {

constexpr int kFirstIcon = 1001;
constexpr int kLastIcon = 1008;
// The large size of the Windows desktop at its default resolution.
constexpr int kLargeIconSize = 32;

}  // namespace

int LargeIconSize() { return kLargeIconSize; }

// A handle stays valid until it is destroyed, as a Windows icon handle does.
IconHandle LoadModuleIcon(int number, int size) {
  if (number < kFirstIcon || number > kLastIcon) return nullptr;
  if (size != kSmallIconSize && size != kLargeIconSize) return nullptr;
  return new TIconRecord{number, size};
}

void DestroyModuleIcon(IconHandle icon) { delete static_cast<TIconRecord*>(icon); }

}  // namespace linnet
