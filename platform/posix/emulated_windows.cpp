#include "platform/posix/emulated_windows.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/host_window.h"
#include "platform/last_error.h"

namespace linnet::platform {
namespace {

template <typename Fn>
Fn Lookup(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

WindowHandle FindTopLevelWindow(std::string_view class_name) {
  const auto fn = Lookup<LinnetEmuFindWindowFn>(LINNET_EMU_FIND_WINDOW);
  return fn ? fn(std::string(class_name).c_str()) : 0;
}

bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam) {
  const auto fn = Lookup<LinnetEmuPostMessageFn>(LINNET_EMU_POST_MESSAGE);
  return fn && fn(window, message, wparam, lparam) != 0;
}

void ShowSystemMessage(WindowHandle owner, const std::string& caption, const std::string& text) {
  if (const auto fn = Lookup<LinnetEmuMessageBoxFn>(LINNET_EMU_MESSAGE_BOX)) {
    fn(owner, caption.c_str(), text.c_str());
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

void SetLastErrorCode(uint32_t code) {
  if (const auto fn = Lookup<LinnetEmuSetLastErrorFn>(LINNET_EMU_SET_LAST_ERROR)) fn(code);
}

}  // namespace linnet::platform
