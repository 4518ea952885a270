// The C functions through which the Linux build reaches a program that plays the host's window
// system (tools/wfxhost). The program exports them from its executable; the plugin looks them up
// at run time, so the plugin still loads into a program without them.
#pragma once

#include <stdint.h>

extern "C" {
// Returns the handle of the top-level window of that class, or 0.
typedef uintptr_t (*LinnetEmuFindWindowFn)(const char* class_name);
// Posts a message to a window; returns non-zero when the window exists.
typedef int (*LinnetEmuPostMessageFn)(uintptr_t window, unsigned message, uintptr_t wparam,
                                      intptr_t lparam);
// Shows a plain message box (UTF-8 texts).
typedef void (*LinnetEmuMessageBoxFn)(uintptr_t owner, const char* caption, const char* text);
// A plugin window shown modally, for the emulator to answer. `description` (UTF-8) has one line
// per fact: "form NAME", "caption TEXT", "text TEXT" (the message, if any), and one line per
// control the user can use: "button NAME CAPTION", "edit NAME TEXT", "check NAME 0|1",
// "combo NAME TEXT", and "hidden NAME" for a button not shown. The emulator writes its answer into
// `answer` (at most answer_size bytes, zero-terminated), one action per line: "set NAME VALUE",
// "key CODE", "mouse NAME [X Y]", "hover NAME [X Y]", "inspect", then "click NAME" or "escape"
// (form_driver.h). Returns non-zero when it answered.
typedef int (*LinnetEmuModalFormFn)(const char* description, char* answer, int answer_size);
// Sets the calling thread's last-error value, as SetLastError does.
typedef void (*LinnetEmuSetLastErrorFn)(uint32_t code);
// Sends a copy-data message (data kind `kind`, `size` bytes) to `window`, naming `sender` for the
// answer. Writes the answer (UTF-8, zero-terminated) into `reply` and returns its length without
// the zero, or the length it needs when `reply_size` is too small; -1 when there is no answer.
typedef int (*LinnetEmuSendCopyDataFn)(uintptr_t window, uintptr_t sender, uintptr_t kind,
                                       const void* data, int size, char* reply, int reply_size);
// Describes the list box that has the keyboard focus in `buffer`, as zero-terminated strings one
// after another: its window class, "S" when items are selected or "C" when not, then the texts
// of the selected items (or of the current item, when there is one). Returns the number of bytes
// written, or needed when `size` is too small; 0 when no window has the focus.
typedef int (*LinnetEmuFocusedListFn)(char* buffer, int size);
// Opens a document or address the way the shell's "open" does; the emulator records it.
typedef void (*LinnetEmuShellOpenFn)(const char* target, const char* parameters);
// A line the plugin reports about its windows when an answer asks for it (`inspect`); the
// emulator prints it.
typedef void (*LinnetEmuReportFn)(const char* line);
}

#define LINNET_EMU_FIND_WINDOW "LinnetEmuFindWindow"
#define LINNET_EMU_POST_MESSAGE "LinnetEmuPostMessage"
#define LINNET_EMU_MESSAGE_BOX "LinnetEmuMessageBox"
#define LINNET_EMU_MODAL_FORM "LinnetEmuModalForm"
#define LINNET_EMU_SHELL_OPEN "LinnetEmuShellOpen"
#define LINNET_EMU_SEND_COPY_DATA "LinnetEmuSendCopyData"
#define LINNET_EMU_FOCUSED_LIST "LinnetEmuFocusedList"
#define LINNET_EMU_SET_LAST_ERROR "LinnetEmuSetLastError"
#define LINNET_EMU_REPORT "LinnetEmuReport"
