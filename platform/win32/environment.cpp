/*
 * Reads environment variables as UTF-8 and derives the user's data folder, with a closing
 * separator, from APPDATA.
 */
#include "platform/environment.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {

std::optional<std::string> GetEnvironment(const std::string& name) {
  const std::u16string wide_name = Utf8ToUtf16(name);
  const auto* n = reinterpret_cast<const wchar_t*>(wide_name.c_str());
  // A code left by an earlier call could make an empty variable look like a missing one.
  SetLastError(ERROR_SUCCESS);
  const DWORD size = GetEnvironmentVariableW(n, nullptr, 0);
  if (size == 0) {
    if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
    return std::string();
  }
  std::u16string value(size, u'\0');
  const DWORD got = GetEnvironmentVariableW(n, reinterpret_cast<wchar_t*>(value.data()), size);
  // The first size counts the terminator, the second does not: "abc" gives 4, then 3. A value that
  // grew in between no longer fits and reads as empty.
  value.resize(got < size ? got : 0);
  return Utf16ToUtf8(value);
}

std::optional<std::string> UserDataFolder() {
  auto folder = GetEnvironment("APPDATA");
  if (!folder || folder->empty()) return std::nullopt;
  if (folder->back() != '\\' && folder->back() != '/') *folder += '\\';
  return folder;
}

}  // namespace linnet::platform
