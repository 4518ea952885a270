#include "tests/plugin/emulated_host.h"

#include <cstdint>
#include <cstring>

namespace linnet::testing {

EmulatedHost& Host() {
  static EmulatedHost host;
  return host;
}

}  // namespace linnet::testing

extern "C" {

__attribute__((visibility("default"))) uintptr_t LinnetEmuFindWindow(const char* class_name) {
  return std::strcmp(class_name, "TTOTAL_CMD") == 0 ? 7 : 0;
}

__attribute__((visibility("default"))) int LinnetEmuPostMessage(uintptr_t window, unsigned message,
                                                                uintptr_t, intptr_t) {
  if (window != 7) return 0;
  linnet::testing::Host().posted.push_back(message);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuMessageBox(uintptr_t, const char* caption,
                                                                const char* text) {
  linnet::testing::Host().messages.push_back(std::string(caption) + " | " + text);
}

}  // extern "C"
