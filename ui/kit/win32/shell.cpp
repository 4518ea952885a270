#include "ui/kit/win32/shell.h"

#include <windows.h>
// The shell's header builds on the base definitions.
#include <shellapi.h>

#include <vector>

#include "ui/kit/win32/gdi.h"

namespace linnet::kit::win32 {
namespace {

struct KeyCloser {
  void operator()(HKEY key) const {
    if (key) RegCloseKey(key);
  }
};
using UniqueKey = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::ClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::CurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::LocalMachine:
      return HKEY_LOCAL_MACHINE;
  }
  return HKEY_CURRENT_USER;
}

struct HandleCloser {
  void operator()(HANDLE handle) const {
    if (handle) CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace

bool Win32Shell::StartProcess(const std::string& command_line) {
  // CreateProcess may write into the command line, so it gets a buffer of its own. No
  // application name: the program is the first (quoted) element of the line, and no command
  // interpreter takes part.
  std::wstring buffer = Wide(command_line);
  buffer.push_back(L'\0');
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  UniqueHandle thread(process.hThread);
  UniqueHandle handle(process.hProcess);
  return true;
}

bool Win32Shell::OpenDocument(const std::string& target, const std::string& parameters) {
  const std::wstring file = Wide(target);
  const std::wstring params = Wide(parameters);
  const HINSTANCE result =
      ShellExecuteW(nullptr, L"open", file.c_str(), params.empty() ? nullptr : params.c_str(),
                    nullptr, SW_SHOWNORMAL);
  return reinterpret_cast<INT_PTR>(result) > 32;
}

std::optional<std::string> Win32Shell::RegistryDefaultValue(RegistryRoot root,
                                                            const std::string& key) {
  std::string path = key;
  while (!path.empty() && path.front() == '\\') path.erase(0, 1);
  HKEY raw = nullptr;
  if (RegOpenKeyExW(RootKey(root), Wide(path).c_str(), 0, KEY_QUERY_VALUE, &raw) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  UniqueKey opened(raw);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(raw, nullptr, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  std::vector<wchar_t> value(size / sizeof(wchar_t) + 1, L'\0');
  if (RegQueryValueExW(raw, nullptr, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                       &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.back() = L'\0';
  return Narrow(std::wstring(value.data()));
}

std::optional<std::string> Win32Shell::FindOnSearchPath(const std::string& file,
                                                        const std::string& extension) {
  const std::wstring name = Wide(file);
  const std::wstring ext = Wide(extension);
  std::vector<wchar_t> found(MAX_PATH * 4, L'\0');
  const DWORD length = SearchPathW(nullptr, name.c_str(), ext.empty() ? nullptr : ext.c_str(),
                                   static_cast<DWORD>(found.size()), found.data(), nullptr);
  if (length == 0 || length >= found.size()) return std::nullopt;
  return Narrow(found.data(), length);
}

}  // namespace linnet::kit::win32
