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
}

#define LINNET_EMU_FIND_WINDOW "LinnetEmuFindWindow"
#define LINNET_EMU_POST_MESSAGE "LinnetEmuPostMessage"
#define LINNET_EMU_MESSAGE_BOX "LinnetEmuMessageBox"
