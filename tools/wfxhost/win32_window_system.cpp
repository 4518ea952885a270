// On Windows the emulator owns a real top-level window of the host's class, "TTOTAL_CMD", so
// the plugin finds it and posts its commands to it; they are printed when the emulator pumps its
// message queue after each command.
#include <windows.h>

#include "tools/wfxhost/emulator.h"

namespace wfxhost {
namespace {

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message >= WM_USER && CurrentEmulator()) {
    CurrentEmulator()->QueueHostMessage(message, wparam, lparam);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

void StartDialogDriver();

void StartWindowSystem(Emulator&) {
  StartDialogDriver();
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = HostWindowProc;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"TTOTAL_CMD";
  RegisterClassW(&window_class);
  // Never shown: it stands for the host's main window as owner and message target.
  CreateWindowExW(0, L"TTOTAL_CMD", L"wfxhost", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr,
                  nullptr, GetModuleHandleW(nullptr), nullptr);
}

void PumpWindowSystem() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

uintptr_t HostWindowHandle() {
  return reinterpret_cast<uintptr_t>(FindWindowW(L"TTOTAL_CMD", nullptr));
}

uint32_t TakeLastError() {
  const DWORD code = GetLastError();
  SetLastError(0);
  return code;
}

}  // namespace wfxhost
