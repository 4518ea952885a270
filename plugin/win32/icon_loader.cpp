#include "plugin/icon_loader.h"

#include <windows.h>

namespace linnet {
namespace {

// The module that holds this code: the plugin DLL (or a test executable).
HMODULE OwnModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&OwnModule), &module);
  return module;
}

}  // namespace

int LargeIconSize() { return GetSystemMetrics(SM_CXICON); }

IconHandle LoadModuleIcon(int number, int size) {
  return LoadImageW(OwnModule(), MAKEINTRESOURCEW(number), IMAGE_ICON, size, size, LR_DEFAULTCOLOR);
}

void DestroyModuleIcon(IconHandle icon) {
  if (icon) DestroyIcon(static_cast<HICON>(icon));
}

}  // namespace linnet
