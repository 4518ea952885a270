#include "ui/kit/win32/shell.h"

#include <windows.h>
// The shell's header builds on the base definitions.
#include <shellapi.h>

#include <vector>

#include "ui/kit/win32/gdi.h"

namespace linnet::kit::win32 {
namespace {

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
