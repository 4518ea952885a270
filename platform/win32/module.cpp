/*
 * Finds the module that contains this code, tells its file name as UTF-8 and changes the current
 * directory of the whole process.
 */
#include "platform/module.h"

#include <windows.h>

#include "base/utf.h"
#include "platform/win32/own_module.h"

namespace linnet::platform {

HMODULE OwnModule() {
  HMODULE module = nullptr;
  // Looking up by the function's own address gives the DLL when the code lives in one, not the
  // program that loaded it. The reference count stays as it was, so the handle must not be freed.
  if (!GetModuleHandleExW(
          GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
          reinterpret_cast<LPCWSTR>(&OwnModule), &module))
    return nullptr;
  return module;
}

std::string ModuleFileName() {
  HMODULE module = OwnModule();
  if (!module) return {};
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameW(module, buffer, MAX_PATH);
  // A result of MAX_PATH means the name was cut off, and no name is better than a wrong one.
  if (n == 0 || n >= MAX_PATH) return {};
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer), n));
}

bool ChangeCurrentDirectory(const std::string& path) {
  const std::u16string wide = Utf8ToUtf16(path);
  return SetCurrentDirectoryW(reinterpret_cast<const wchar_t*>(wide.c_str())) != FALSE;
}

}  // namespace linnet::platform
