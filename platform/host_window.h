// The host's main window and the messages the plugin sends it.
//
// On Windows these are the ordinary window functions. On Linux there are no windows: a program
// that plays the host (the emulator wfxhost) exports the C functions declared in
// platform/posix/emulated_windows.h, and these calls reach them; without such a program every
// lookup finds no window and messages go nowhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

using WindowHandle = std::uintptr_t;  // 0: no window
inline constexpr unsigned kWmUser = 0x0400;
inline constexpr unsigned kWmCopyData = 0x004A;

WindowHandle FindTopLevelWindow(std::string_view class_name);
bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam);

// Sends `bytes` to `window` as a copy-data message of data kind `kind`, naming `sender` as the
// window that receives the answer. On Windows the host answers with a copy-data message to
// `sender`, which arrives while this call waits, and nothing is returned here; the emulated host
// on Linux returns its answer (UTF-8) instead.
std::optional<std::string> SendCopyData(WindowHandle window, WindowHandle sender,
                                        std::uintptr_t kind, std::string_view bytes);

// Shows a plain system message box owned by `owner` (used only where the plugin's own message box
// is not available, e.g. when start-up fails).
void ShowSystemMessage(WindowHandle owner, const std::string& caption, const std::string& text);

}  // namespace linnet::platform
