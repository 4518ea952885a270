// On Linux the plugin reaches the emulated window system through these exported C functions
// (platform/posix/emulated_windows.h): the host's main window is handle 1.
#include <cstring>
#include <string>

#include "platform/posix/emulated_windows.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

// Zero cannot serve as the handle, because LinnetEmuFindWindow returns 0 for "no such window".
constexpr uintptr_t kHostWindow = 1;
// One value for the whole process, not one per thread: LinnetEmuSetLastError writes it and
// TakeLastError reads it and resets it to 0.
uint32_t g_last_error = 0;

}  // namespace

// These three have nothing to do here: dialogs are answered inside LinnetEmuModalForm, and
// LinnetEmuFocusedList reads the emulator's host_list directly at each call.
void StartWindowSystem(Emulator&) {}
void ShowHostList(const HostList&) {}
void PumpWindowSystem() {}

uintptr_t HostWindowHandle() { return kHostWindow; }

uint32_t TakeLastError() {
  const uint32_t code = g_last_error;
  g_last_error = 0;
  return code;
}

}  // namespace wfxhost

using wfxhost::CurrentEmulator;

extern "C" {

// The class name must match exactly, including case; any other name, or null, gives 0.
__attribute__((visibility("default"))) uintptr_t LinnetEmuFindWindow(const char* class_name) {
  return class_name && std::strcmp(class_name, "TTOTAL_CMD") == 0 ? wfxhost::kHostWindow : 0;
}

// Only queues the message, so the plugin gets 1 back before the host has printed it; 0 means a
// foreign handle or no emulator.
__attribute__((visibility("default"))) int LinnetEmuPostMessage(uintptr_t window, unsigned message,
                                                                uintptr_t wparam, intptr_t lparam) {
  if (window != wfxhost::kHostWindow || !CurrentEmulator()) return 0;
  CurrentEmulator()->QueueHostMessage(message, wparam, lparam);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuMessageBox(uintptr_t, const char* caption,
                                                                const char* text) {
  // Only printed: a message box takes no answer from the queue, unlike a modal form.
  wfxhost::Dialog dialog{"system", caption ? caption : "", text ? text : "", {}, {}};
  wfxhost::PrintLine(wfxhost::DialogLine(dialog));
}

__attribute__((visibility("default"))) int LinnetEmuModalForm(const char* description, char* answer,
                                                              int answer_size) {
  if (!CurrentEmulator() || !description || !answer || answer_size <= 0) return 0;
  const wfxhost::Dialog dialog = wfxhost::ParseDialogDescription(description);
  const std::string actions =
      wfxhost::FormatDialogActions(CurrentEmulator()->answers().Answer(dialog));
  // The extra byte is the terminating zero: actions of 15 characters need an answer_size of at
  // least 16. A longer text is refused whole, never cut.
  if (actions.size() + 1 > static_cast<size_t>(answer_size)) return 0;
  std::memcpy(answer, actions.c_str(), actions.size() + 1);
  return 1;
}

__attribute__((visibility("default"))) void LinnetEmuSetLastError(uint32_t code) {
  wfxhost::g_last_error = code;
}

__attribute__((visibility("default"))) void LinnetEmuReport(const char* line) {
  if (line) wfxhost::PrintLine(line);
}

__attribute__((visibility("default"))) void LinnetEmuShellOpen(const char* target,
                                                               const char* parameters) {
  std::string line = std::string("shell-open ") + (target ? target : "");
  if (parameters && *parameters) line += std::string(" ") + parameters;
  wfxhost::PrintLine(line);
}

}  // extern "C"

extern "C" {

__attribute__((visibility("default"))) int LinnetEmuSendCopyData(uintptr_t window, uintptr_t,
                                                                 uintptr_t kind, const void* data,
                                                                 int size, char* reply,
                                                                 int reply_size) {
  // A negative size must stop here, since std::string would turn it into a huge length. The result
  // -1 means no answer, while 0 is an empty one.
  if (window != wfxhost::kHostWindow || !data || size < 0) return -1;
  const std::optional<std::string> answer =
      wfxhost::AnswerCopyData(kind, std::string(static_cast<const char*>(data), size));
  if (!answer) return -1;
  const int length = static_cast<int>(answer->size());
  // The full length is returned even when nothing was copied, so a result of reply_size or more
  // tells the caller that the buffer was too small.
  if (reply && length < reply_size) std::memcpy(reply, answer->c_str(), answer->size() + 1);
  return length;
}

__attribute__((visibility("default"))) int LinnetEmuFocusedList(char* buffer, int size) {
  if (!CurrentEmulator() || !CurrentEmulator()->host_list.focused) return 0;
  const wfxhost::HostList& list = CurrentEmulator()->host_list;
  // The block is a run of zero-terminated strings: class, "C" (current item) or "S" (selection),
  // then the items. With no selection and "a.txt" current it takes 11 + 2 + 6 = 19 bytes.
  std::string block = std::string("TMyListBox") + '\0';
  block += list.selected.empty() ? "C" : "S";
  block += '\0';
  if (list.selected.empty()) {
    if (list.current >= 0) block += list.items[list.current] + '\0';
  } else {
    for (int index : list.selected) block += list.items[index] + '\0';
  }
  const int length = static_cast<int>(block.size());
  // The block carries its own zeros, so a length equal to size still fits.
  if (buffer && length <= size) std::memcpy(buffer, block.data(), block.size());
  return length;
}

}  // extern "C"
