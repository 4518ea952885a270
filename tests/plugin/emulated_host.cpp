#include "tests/plugin/emulated_host.h"

#include <cstring>
#include <sstream>

namespace linnet::testing {

EmulatedHost& Host() {
  static EmulatedHost host;
  return host;
}

}  // namespace linnet::testing

using linnet::testing::Host;

extern "C" {

__attribute__((visibility("default"))) uintptr_t LinnetEmuFindWindow(const char* class_name) {
  return std::strcmp(class_name, "TTOTAL_CMD") == 0 ? 7 : 0;
}

__attribute__((visibility("default"))) int LinnetEmuPostMessage(uintptr_t window, unsigned message,
                                                                uintptr_t, intptr_t) {
  if (window != 7) return 0;
  Host().posted.push_back(message);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuMessageBox(uintptr_t, const char*,
                                                                const char* text) {
  Host().forms.push_back("system");
  Host().messages.push_back(text);
}

__attribute__((visibility("default"))) int LinnetEmuModalForm(const char* description, char* answer,
                                                              int answer_size) {
  std::istringstream lines(description);
  std::string form;
  std::string text;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("form ", 0) == 0) form = line.substr(5);
    if (line.rfind("text ", 0) == 0) text += (text.empty() ? "" : "\n") + line.substr(5);
  }
  Host().forms.push_back(form);
  Host().messages.push_back(text);
  std::string actions = "escape\n";
  if (!Host().answers.empty()) {
    actions = Host().answers.front();
    Host().answers.pop_front();
  }
  if (actions.size() + 1 > static_cast<size_t>(answer_size)) return 0;
  std::memcpy(answer, actions.c_str(), actions.size() + 1);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuSetLastError(uint32_t code) {
  Host().last_error = code;
}

}  // extern "C"
