/*
 * Loads icons from the module's own resources by number; each loaded icon belongs to the caller,
 * who frees it with DestroyModuleIcon, where null does nothing.
 */
#include "plugin/icon_loader.h"

#include <windows.h>

#include "platform/win32/own_module.h"

namespace linnet {

int LargeIconSize() { return GetSystemMetrics(SM_CXICON); }

IconHandle LoadModuleIcon(int number, int size) {
  return LoadImageW(platform::OwnModule(), MAKEINTRESOURCEW(number), IMAGE_ICON, size, size,
                    LR_DEFAULTCOLOR);
}

void DestroyModuleIcon(IconHandle icon) {
  if (icon) DestroyIcon(static_cast<HICON>(icon));
}

}  // namespace linnet
