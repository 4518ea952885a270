// The icon resources of the module (resources/linnet.rc): loaded on Windows with the system's
// icon functions; on Linux, where the module carries no resources, a handle names the resource
// and the size that was asked for, so that tools and tests can see which icon was chosen.
#pragma once

namespace linnet {

// An HICON on Windows; on Linux a pointer to a TIconRecord.
using IconHandle = void*;

// What a handle points to on Linux.
struct TIconRecord {
  int number;  // resource number, 1001 to 1007
  int size;    // width and height in pixels
};

// The width and height of a small icon, and of a large one on this system.
inline constexpr int kSmallIconSize = 16;
int LargeIconSize();

// Loads icon resource `number` of the module at `size` pixels in its own colours; null when the
// module has no such icon. The caller owns the handle (DestroyModuleIcon).
IconHandle LoadModuleIcon(int number, int size);
void DestroyModuleIcon(IconHandle icon);

}  // namespace linnet
