/*
 * Forwards window, message and last-error calls to C functions that the running program may
 * export. Each call looks its function up by name again and keeps no state between calls. When the
 * function is absent, the call reports no window, no answer or failure, except that a message box
 * goes to standard error instead.
 */
#include "platform/posix/emulated_windows.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/host_list.h"
#include "platform/host_window.h"
#include "platform/last_error.h"

namespace linnet::platform {
namespace {

// Null when no loaded module exports the name. `Fn` must match the typedef that belongs to the
// name, since nothing checks the cast.
template <typename Fn>
Fn Lookup(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace

WindowHandle FindTopLevelWindow(std::string_view class_name) {
  const auto fn = Lookup<LinnetEmuFindWindowFn>(LINNET_EMU_FIND_WINDOW);
  // The copy supplies the terminating zero, which a string_view need not have.
  return fn ? fn(std::string(class_name).c_str()) : 0;
}

bool PostWindowMessage(WindowHandle window, unsigned message, std::uintptr_t wparam,
                       std::intptr_t lparam) {
  const auto fn = Lookup<LinnetEmuPostMessageFn>(LINNET_EMU_POST_MESSAGE);
  return fn && fn(window, message, wparam, lparam) != 0;
}

std::optional<std::string> SendCopyData(WindowHandle window, WindowHandle sender,
                                        std::uintptr_t kind, std::string_view bytes) {
  const auto fn = Lookup<LinnetEmuSendCopyDataFn>(LINNET_EMU_SEND_COPY_DATA);
  if (!fn) return std::nullopt;
  std::vector<char> reply(1024);
  // The length excludes the final zero, so an answer of 1024 bytes does not fit the first buffer;
  // it grows to 1025 and the message is sent a second time. An answer that outgrows that as well
  // is given up. Length 0 is a valid, empty answer.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int length = fn(window, sender, kind, bytes.data(), static_cast<int>(bytes.size()),
                          reply.data(), static_cast<int>(reply.size()));
    if (length < 0) return std::nullopt;
    if (static_cast<size_t>(length) < reply.size()) return std::string(reply.data(), length);
    reply.resize(static_cast<size_t>(length) + 1);
  }
  return std::nullopt;
}

std::optional<FocusedListItems> ReadFocusedList(std::string_view class_name) {
  const auto fn = Lookup<LinnetEmuFocusedListFn>(LINNET_EMU_FOCUSED_LIST);
  if (!fn) return std::nullopt;
  std::vector<char> buffer(4096);
  int length = fn(buffer.data(), static_cast<int>(buffer.size()));
  if (static_cast<size_t>(length) > buffer.size()) {
    buffer.resize(static_cast<size_t>(length));
    length = fn(buffer.data(), static_cast<int>(buffer.size()));
  }
  // Zero means no focus. A list that grew between the two calls and still does not fit is treated
  // as no list.
  if (length <= 0 || static_cast<size_t>(length) > buffer.size()) return std::nullopt;
  std::vector<std::string> strings;
  // The 14 bytes "TList", "S", "a.txt", each with its zero, are cut at 0, 6 and 8. strnlen stops
  // at the end of the data even if the last zero is missing.
  for (size_t start = 0; start < static_cast<size_t>(length);) {
    const size_t size = strnlen(buffer.data() + start, static_cast<size_t>(length) - start);
    strings.emplace_back(buffer.data() + start, size);
    start += size + 1;
  }
  // The class and the selection mark must both be there; texts may be absent, which gives an empty
  // list rather than nullopt. The class name is compared exactly, including case.
  if (strings.size() < 2 || strings[0] != class_name) return std::nullopt;
  FocusedListItems items;
  items.selection = strings[1] == "S";
  items.texts.assign(strings.begin() + 2, strings.end());
  return items;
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
