/*
 * Finds windows, sends them messages and shows error boxes through Win32, with UTF-8 text on the
 * outside. PostWindowMessage queues its message and returns at once, while SendCopyData waits
 * until the receiver has handled it.
 */
#include "platform/host_window.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {
namespace {

// The pointer lives only as long as `text`. A temporary may be passed within a single call, as
// ShowSystemMessage does, but the result must not be stored.
const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace

WindowHandle FindTopLevelWindow(std::string_view class_name) {
  const std::u16string wide = Utf8ToUtf16(class_name);
  return reinterpret_cast<WindowHandle>(FindWindowW(Wide(wide), nullptr));
}

bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam) {
  return PostMessageW(reinterpret_cast<HWND>(window), message, wparam, lparam) != FALSE;
}

std::optional<std::string> SendCopyData(WindowHandle window, WindowHandle sender,
                                        std::uintptr_t kind, std::string_view bytes) {
  COPYDATASTRUCT data{};
  data.dwData = kind;
  data.cbData = static_cast<DWORD>(bytes.size());
  // lpData is declared non-const, hence the cast; the bytes are lent to the receiver only while
  // the send lasts.
  data.lpData = const_cast<char*>(bytes.data());
  SendMessageW(reinterpret_cast<HWND>(window), WM_COPYDATA, static_cast<WPARAM>(sender),
               reinterpret_cast<LPARAM>(&data));
  return std::nullopt;
}

void ShowSystemMessage(WindowHandle owner, const std::string& caption, const std::string& text) {
  MessageBoxW(reinterpret_cast<HWND>(owner), Wide(Utf8ToUtf16(text)), Wide(Utf8ToUtf16(caption)),
              MB_OK | MB_ICONERROR);
}

}  // namespace linnet::platform
