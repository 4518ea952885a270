// On Windows the emulator owns a real top-level window of the host's class, "TTOTAL_CMD", so
// the plugin finds it and posts its commands to it; they are printed when the emulator pumps its
// message queue after each command.
#include <windows.h>

#include <string>

#include "base/utf.h"
#include "tools/wfxhost/emulator.h"

namespace wfxhost {
namespace {

HWND g_host_list = nullptr;

// The host's answer to a copy-data request: a copy-data message back to the window the request
// named, sent while the request waits, as the host does.
void AnswerRequest(HWND host, HWND sender, const COPYDATASTRUCT& request) {
  const std::string data(static_cast<const char*>(request.lpData), request.cbData);
  const std::optional<std::string> answer = AnswerCopyData(request.dwData, data);
  if (!answer || !IsWindow(sender)) return;
  std::u16string wide = linnet::Utf8ToUtf16(*answer);
  COPYDATASTRUCT reply{};
  reply.dwData = kCopyDataAnswer;
  reply.cbData = static_cast<DWORD>((wide.size() + 1) * sizeof(char16_t));
  reply.lpData = wide.data();
  SendMessageW(sender, WM_COPYDATA, reinterpret_cast<WPARAM>(host),
               reinterpret_cast<LPARAM>(&reply));
}

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COPYDATA && lparam) {
    AnswerRequest(window, reinterpret_cast<HWND>(wparam),
                  *reinterpret_cast<const COPYDATASTRUCT*>(lparam));
    return 1;
  }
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
  HWND host = CreateWindowExW(0, L"TTOTAL_CMD", L"wfxhost", WS_OVERLAPPEDWINDOW, 0, 0, 1024, 768,
                              nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  // The host's file list: a list box of the host's list class with extended selection.
  WNDCLASSW list_class{};
  GetClassInfoW(nullptr, L"LISTBOX", &list_class);
  list_class.hInstance = GetModuleHandleW(nullptr);
  list_class.lpszClassName = L"TMyListBox";
  RegisterClassW(&list_class);
  g_host_list = CreateWindowExW(0, L"TMyListBox", L"", WS_CHILD | WS_VISIBLE | LBS_EXTENDEDSEL, 0,
                                0, 300, 400, host, nullptr, GetModuleHandleW(nullptr), nullptr);
}

void ShowHostList(const HostList& list) {
  if (!g_host_list) return;
  SendMessageW(g_host_list, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : list.items) {
    const std::u16string wide = linnet::Utf8ToUtf16(item);
    SendMessageW(g_host_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  }
  for (int index : list.selected) SendMessageW(g_host_list, LB_SETSEL, TRUE, index);
  if (list.current >= 0) SendMessageW(g_host_list, LB_SETCARETINDEX, list.current, FALSE);
  SetFocus(list.focused ? g_host_list : nullptr);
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
