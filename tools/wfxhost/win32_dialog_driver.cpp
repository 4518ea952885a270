// On Windows the plugin's windows are real: while a command runs, a thread timer of the
// emulator looks for windows of this thread that the plugin shows modally (the modal loop
// dispatches the timer), describes each one, and answers it through window messages as a user
// would: typing into edits, clicking a button, or pressing Esc.
//
// The plugin's own forms name themselves and their controls through the window property
// "LinnetName" (a pointer to the name's UTF-16 text inside the module); system message boxes
// (class "#32770") are named "system".
#include <windows.h>
// The common-controls header needs the base definitions first.
#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "base/text.h"
#include "base/utf.h"
#include "tools/wfxhost/emulator.h"

namespace wfxhost {
namespace {

constexpr UINT_PTR kTimerId = 0x1F00;
// Windows answered, with the number of the showing answered: the plugin's forms number each
// modal showing (window property "LinnetShowing"), so a form shown again before the timer saw
// it hidden is answered anew; system dialogs have no number (0).
std::map<HWND, UINT_PTR> g_answered;

UINT_PTR ShowingOf(HWND window) {
  return reinterpret_cast<UINT_PTR>(GetPropW(window, L"LinnetShowing"));
}
// Windows seen shown, with the ticks since: a window is answered a few ticks after it appears,
// once the window system has put it on the screen and it has painted.
std::map<HWND, int> g_seen;
constexpr int kSettleTicks = 2;
UINT_PTR g_timer = 0;

std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), length + 1);
  text.resize(static_cast<size_t>(length));
  return linnet::Utf16ToUtf8(text);
}

std::string ClassOf(HWND window) {
  wchar_t name[64] = {};
  GetClassNameW(window, name, 64);
  return linnet::Utf16ToUtf8(reinterpret_cast<const char16_t*>(name));
}

std::string NameOf(HWND window) {
  const auto* name = static_cast<const char16_t*>(GetPropW(window, L"LinnetName"));
  return name ? linnet::Utf16ToUtf8(name) : std::string();
}

struct Described {
  Dialog dialog;
  std::vector<std::pair<std::string, HWND>> controls;  // name, window
};

BOOL CALLBACK CollectControl(HWND child, LPARAM data) {
  auto& described = *reinterpret_cast<Described*>(data);
  if (!IsWindowVisible(child)) return TRUE;
  const std::string cls = linnet::AsciiLower(ClassOf(child));
  std::string name = NameOf(child);
  if (name.empty()) name = "id" + std::to_string(GetDlgCtrlID(child));
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (cls == "button") {
    const LONG kind = style & BS_TYPEMASK;
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW) {
      described.dialog.controls.push_back({"button", name, WindowText(child)});
    } else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
      described.dialog.controls.push_back(
          {"check", name, SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0"});
    }
  } else if (cls == "edit") {
    described.dialog.controls.push_back({"edit", name, WindowText(child)});
  } else if (cls == "static" && (GetDlgCtrlID(child) == 0xFFFF || name == "lbMessage")) {
    described.dialog.text = WindowText(child);  // the message of a box, ours or the system's
  }
  described.controls.emplace_back(name, child);
  return TRUE;
}

HWND ControlNamed(const Described& described, const std::string& name) {
  for (const auto& [control_name, window] : described.controls)
    if (control_name == name) return window;
  return nullptr;
}

// Writes the window as it is on the screen into a 24-bit BMP file.
void SaveScreenshot(HWND window, const std::string& file) {
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return;
  if (std::getenv("LINNET_DEBUG_SHOTS"))
    std::fprintf(stderr, "shot %ld %ld %d %d\n", rect.left, rect.top, width, height);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Paint the window and its controls now, then copy them from the window's own device context:
  // under Wine the screen shows a window's new pixels only once the window system has flushed
  // them, which has not happened yet right after the repaint (and never for a window the
  // virtual screen has not mapped); the window's context holds them at once.
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  HDC source = GetWindowDC(window);
  BitBlt(memory, 0, 0, width, height, source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
  GdiFlush();
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  const DWORD size = stride * static_cast<DWORD>(height);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  header.bfSize = header.bfOffBits + size;
  const std::u16string wide = linnet::Utf8ToUtf16(file);
  HANDLE out = CreateFileW(reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_WRITE, 0,
                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out != INVALID_HANDLE_VALUE) {
    DWORD written = 0;
    WriteFile(out, &header, sizeof header, &written, nullptr);
    WriteFile(out, &info.bmiHeader, sizeof(BITMAPINFOHEADER), &written, nullptr);
    WriteFile(out, bits, size, &written, nullptr);
    CloseHandle(out);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

// The common file dialog (its file-name field is control 1148 or, in older styles, 1152) is
// described as the headless backend describes it: an edit "FileName" and buttons "OK" and
// "Cancel", so one script answers both.
void DescribeFileDialog(HWND window, Described& described) {
  HWND field = GetDlgItem(window, 1148);
  if (!field) field = GetDlgItem(window, 1152);
  if (!field) return;
  if (linnet::AsciiLower(ClassOf(field)).find("combo") != std::string::npos) {
    if (HWND inner = FindWindowExW(field, nullptr, L"Edit", nullptr)) field = inner;
  }
  described.dialog.controls.push_back({"edit", "FileName", WindowText(field)});
  described.controls.emplace_back("FileName", field);
  for (auto& control : described.dialog.controls) {
    if (control.kind == "button" && control.name == "id1") control.text = "OK";
    if (control.kind == "button" && control.name == "id2") control.text = "Cancel";
  }
}

// Plays the user: each named edit is focused and typed into, each check box whose state differs
// is clicked, a page control or list box gets the page or entry of that index, and the button gets
// the focus before its click, so the edits' exit handlers run first as they would for a user.
void ApplySettings(const Described& described, const DialogActions& actions) {
  for (const auto& [name, value] : actions.settings) {
    HWND control = ControlNamed(described, name);
    if (!control) continue;
    const std::string kind = linnet::AsciiLower(ClassOf(control));
    const auto index = linnet::ParseInteger(value);
    const int id = GetDlgCtrlID(control);
    if (kind == "systabcontrol32" && index) {  // a page chosen by its index
      SendMessageW(control, TCM_SETCURSEL, static_cast<WPARAM>(*index), 0);
      NMHDR header{control, static_cast<UINT_PTR>(id), static_cast<UINT>(TCN_SELCHANGE)};
      SendMessageW(GetParent(control), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
      continue;
    }
    if (kind == "listbox" && index) {  // an entry chosen by its index
      SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(*index), 0);
      SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control));
      continue;
    }
    if (kind == "button") {
      const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
      if (checked != (value == "1")) SendMessageW(control, BM_CLICK, 0, 0);
      continue;
    }
    SetFocus(control);
    const std::u16string wide = linnet::Utf8ToUtf16(value);
    SetWindowTextW(control, reinterpret_cast<const wchar_t*>(wide.c_str()));
  }
}

void Answer(HWND window) {
  Described described;
  const bool system_dialog = ClassOf(window) == "#32770";
  described.dialog.name = NameOf(window).empty() ? "system" : NameOf(window);
  described.dialog.caption = WindowText(window);
  EnumChildWindows(window, CollectControl, reinterpret_cast<LPARAM>(&described));
  if (system_dialog) DescribeFileDialog(window, described);
  const std::string& folder = CurrentEmulator()->screenshot_folder;
  if (!folder.empty()) {
    static int count = 0;
    SaveScreenshot(window,
                   folder + "\\" + std::to_string(++count) + "-" + described.dialog.name + ".bmp");
  }
  const DialogActions actions = CurrentEmulator()->answers().Answer(described.dialog);
  ApplySettings(described, actions);
  if (HWND button = actions.click.empty() ? nullptr : ControlNamed(described, actions.click)) {
    SetFocus(button);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  } else if (system_dialog) {
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  } else {
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : window, WM_KEYDOWN, VK_ESCAPE, 0);
    PostMessageW(focus ? focus : window, WM_KEYUP, VK_ESCAPE, 0);
  }
}

BOOL CALLBACK VisitWindow(HWND window, LPARAM host_window) {
  if (window == reinterpret_cast<HWND>(host_window) || !IsWindowVisible(window)) return TRUE;
  if (!IsWindowEnabled(window)) return TRUE;  // a window over it is modal
  if (ClassOf(window) != "#32770" && NameOf(window).empty()) return TRUE;
  if (auto it = g_answered.find(window); it != g_answered.end() && it->second == ShowingOf(window))
    return TRUE;
  if (++g_seen[window] < kSettleTicks) return TRUE;
  g_seen.erase(window);
  g_answered[window] = ShowingOf(window);
  Answer(window);
  return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!CurrentEmulator()) return;
  // Forget windows that are gone or hidden: a form shown again (the plugin reuses its forms) or
  // a new window that gets an old handle is answered anew.
  // A window that a nested modal window disabled (its answer opened that window) is answered
  // anew once it is enabled again.
  const auto gone = [](HWND window) {
    return !IsWindow(window) || !IsWindowVisible(window) || !IsWindowEnabled(window);
  };
  for (auto it = g_answered.begin(); it != g_answered.end();)
    it = gone(it->first) ? g_answered.erase(it) : std::next(it);
  for (auto it = g_seen.begin(); it != g_seen.end();)
    it = gone(it->first) ? g_seen.erase(it) : std::next(it);
  EnumThreadWindows(GetCurrentThreadId(), VisitWindow,
                    reinterpret_cast<LPARAM>(FindWindowW(L"TTOTAL_CMD", nullptr)));
}

}  // namespace

void StartDialogDriver() {
  if (!g_timer) g_timer = SetTimer(nullptr, kTimerId, 50, OnTimer);
}

}  // namespace wfxhost
