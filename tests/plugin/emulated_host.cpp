/*
 * Plays the host's side for the plugin tests: windows, message boxes, modal forms and the focused
 * list are replaced by exported C functions. What they are asked to do is recorded in the single
 * object returned by Host(), where tests read it afterwards. Replies come from the same object, so
 * a test has to fill in answers, the target panel or the list before it calls the plugin.
 */
#include "tests/plugin/emulated_host.h"

#include <cstring>
#include <sstream>
#include <string>

namespace linnet::testing {

// Built on first use and shared by tests and exported functions; its content stays until someone
// clears it.
EmulatedHost& Host() {
  static EmulatedHost host;
  return host;
}

}  // namespace linnet::testing

using linnet::testing::Host;

extern "C" {

__attribute__((visibility("default"))) uintptr_t LinnetEmuFindWindow(const char* class_name) {
  // 7 is the one window handle that exists here; the functions below turn down any other.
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
  // A form name and a message are added together, so equal positions in both lists belong to the
  // same dialog.
  Host().forms.push_back("system");
  Host().messages.push_back(text);
}

// Reads the form's name and texts from lines such as "form fmEditUserField", joining several text
// lines with line breaks, and replies with the next queued script.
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
  // The terminating zero must fit too. The form is already recorded and its answer used up when
  // this returns 0.
  if (actions.size() + 1 > static_cast<size_t>(answer_size)) return 0;
  std::memcpy(answer, actions.c_str(), actions.size() + 1);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuSetLastError(uint32_t code) {
  Host().last_error = code;
}

__attribute__((visibility("default"))) void LinnetEmuShellOpen(const char* target, const char*) {
  Host().opened.push_back(target);
}

__attribute__((visibility("default"))) int LinnetEmuSendCopyData(uintptr_t window, uintptr_t,
                                                                 uintptr_t kind, const void* data,
                                                                 int size, char* reply,
                                                                 int reply_size) {
  if (window != 7) return -1;
  Host().copy_data.push_back(std::to_string(kind) + " " +
                             std::string(static_cast<const char*>(data), size));
  const std::string& answer = Host().target_panel;
  if (answer.empty()) return -1;
  const int length = static_cast<int>(answer.size());
  // Copies only if the terminating zero fits, but returns the full length either way, so a caller
  // can tell that its buffer was too small.
  if (length < reply_size) std::memcpy(reply, answer.c_str(), answer.size() + 1);
  return length;
}

__attribute__((visibility("default"))) int LinnetEmuFocusedList(char* buffer, int size) {
  if (!Host().list_focused) return 0;
  // The zeros are appended as characters because a "\0" literal would add nothing. The block reads
  // class, zero, S or C, zero, then each text with its own zero.
  std::string block = Host().list_class + '\0' + (Host().list_selection ? "S" : "C") + '\0';
  for (const std::string& text : Host().list_texts) block += text + '\0';
  const int length = static_cast<int>(block.size());
  if (length <= size) std::memcpy(buffer, block.data(), block.size());
  return length;
}

}  // extern "C"
