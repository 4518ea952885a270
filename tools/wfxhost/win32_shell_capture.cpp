// The emulator never lets the plugin start programs or open documents: after loading the module
// it points the module's imports of ShellExecuteW and CreateProcessW at functions that print
// what would have been opened or started ("shell-open TARGET [PARAMETERS]", as on Linux) and
// report success.
#include <windows.h>

#include <cstring>
#include <string>

#include "base/utf.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

std::string Narrow(const wchar_t* text) {
  return text ? linnet::Utf16ToUtf8(reinterpret_cast<const char16_t*>(text)) : std::string();
}

HINSTANCE WINAPI PrintShellExecute(HWND, LPCWSTR, LPCWSTR file, LPCWSTR parameters, LPCWSTR, INT) {
  std::string line = "shell-open " + Narrow(file);
  if (parameters && *parameters) line += " " + Narrow(parameters);
  PrintLine(line);
  return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(42));  // above 32: success
}

BOOL WINAPI PrintCreateProcess(LPCWSTR application, LPWSTR command_line, LPSECURITY_ATTRIBUTES,
                               LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID, LPCWSTR, LPSTARTUPINFOW,
                               LPPROCESS_INFORMATION info) {
  PrintLine("shell-open " + (command_line ? Narrow(command_line) : Narrow(application)));
  if (info) std::memset(info, 0, sizeof *info);
  return TRUE;
}

// Replaces the import address of `dll`!`name` in `module`, when the module imports it by name.
void Patch(HMODULE module, const char* dll, const char* name, void* replacement) {
  auto* base = reinterpret_cast<BYTE*>(module);
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_DATA_DIRECTORY& directory =
      nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (!directory.VirtualAddress) return;
  for (auto* entry =
           reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + directory.VirtualAddress);
       entry->Name; ++entry) {
    if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), dll) != 0) continue;
    auto* names = reinterpret_cast<const IMAGE_THUNK_DATA*>(base + entry->OriginalFirstThunk);
    auto* addresses = reinterpret_cast<IMAGE_THUNK_DATA*>(base + entry->FirstThunk);
    for (; names->u1.AddressOfData; ++names, ++addresses) {
      if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
      const auto* by_name =
          reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
      if (std::strcmp(reinterpret_cast<const char*>(by_name->Name), name) != 0) continue;
      DWORD old_protection = 0;
      VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, PAGE_READWRITE,
                     &old_protection);
      addresses->u1.Function = reinterpret_cast<ULONG_PTR>(replacement);
      VirtualProtect(&addresses->u1.Function, sizeof addresses->u1.Function, old_protection,
                     &old_protection);
    }
  }
}

}  // namespace

void CaptureShellCalls(void* module) {
  const auto handle = static_cast<HMODULE>(module);
  Patch(handle, "shell32.dll", "ShellExecuteW", reinterpret_cast<void*>(PrintShellExecute));
  Patch(handle, "kernel32.dll", "CreateProcessW", reinterpret_cast<void*>(PrintCreateProcess));
}

}  // namespace wfxhost
