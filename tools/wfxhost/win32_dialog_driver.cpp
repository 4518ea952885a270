// On Windows the plugin's windows are real: while a command runs, a thread timer of the
// emulator looks for windows of this thread that the plugin shows modally (the modal loop
// dispatches the timer), describes each one, and answers it through window messages as a user
// would: typing into edits, pressing keys, clicking with the pointer, then clicking a button or
// pressing Esc.
//
// Keys and clicks are posted: the plugin's modal loop takes them as it takes a user's input, so
// the answer goes on only at a later tick, after the window has dealt with them. A window whose
// steps opened another modal window waits (disabled) until that one is answered and closed.
//
// The plugin's own forms name themselves and their controls through the window property
// "LinnetName"; system message boxes (class "#32770") are named "system".
#include <windows.h>
// The common-controls header needs the base definitions first.
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "base/text.h"
#include "base/utf.h"
#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"
#include "tools/wfxhost/win32_windows.h"

namespace wfxhost {
namespace {

constexpr UINT_PTR kTimerId = 0x1F00;
// A window is answered a few ticks after it appears, once the window system has put it on the
// screen and it has painted; after a posted key or click the answer goes on a tick later.
constexpr int kSettleTicks = 2;
constexpr int kStepTicks = 1;
// A pointer at rest: the view window shows a cell's hint 100 ms after the pointer stops.
constexpr int kRestTicks = 6;

UINT_PTR ShowingOf(HWND window) {
  return reinterpret_cast<UINT_PTR>(GetPropW(window, L"LinnetShowing"));
}

// The answer under way for one window: its steps, the next one, and ticks to wait.
struct Answering {
  std::string name;
  DialogActions actions;
  size_t next = 0;
  int wait = 0;
  // A pointer on its way: it has reached the pixel beside this point of this control.
  HWND arriving_at = nullptr;
  POINT arrival{};
};

// The state of the driver for the emulator's life (one emulator per process).
struct DriverState {
  // Windows answered, with the number of the showing answered: the plugin's forms number each
  // modal showing (window property "LinnetShowing"), so a form shown again before the timer saw
  // it hidden is answered anew; system dialogs have no number (0).
  std::map<HWND, UINT_PTR> answered;
  // Windows seen shown, with the ticks since.
  std::map<HWND, int> seen;
  std::map<HWND, Answering> answering;
  int pictures = 0;
  UINT_PTR timer = 0;
};

DriverState& State() {
  static DriverState state;
  return state;
}

void TakePicture(HWND window, const std::string& name) {
  const std::string& folder = CurrentEmulator()->screenshot_folder;
  if (folder.empty()) return;
  SavePicture(CaptureScene(window),
              folder + "\\" + std::to_string(++State().pictures) + "-" + name + ".bmp");
}

void DescribeControl(HWND child, Dialog& dialog) {
  const std::string cls = linnet::AsciiLower(ClassOf(child));
  std::string name = NameOf(child);
  if (name.empty()) name = "id" + std::to_string(GetDlgCtrlID(child));
  const LONG style = GetWindowLongW(child, GWL_STYLE);
  if (cls == "button") {
    const LONG kind = style & BS_TYPEMASK;
    if (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_OWNERDRAW) {
      dialog.controls.push_back({"button", name, WindowText(child)});
    } else if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX) {
      dialog.controls.push_back(
          {"check", name, SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? "1" : "0"});
    }
  } else if (cls == "edit") {
    dialog.controls.push_back({"edit", name, WindowText(child)});
  } else if (cls == "static" && GetDlgCtrlID(child) == 0xFFFF && dialog.text.empty()) {
    dialog.text = WindowText(child);  // the message of a system message box
  }
}

BOOL CALLBACK CollectControl(HWND child, LPARAM data) {
  auto& dialog = *reinterpret_cast<Dialog*>(data);
  if (IsWindowVisible(child)) {
    DescribeControl(child, dialog);
  } else if (linnet::AsciiLower(ClassOf(child)) == "button" && !NameOf(child).empty()) {
    dialog.hidden_buttons.push_back(NameOf(child));
  }
  return TRUE;
}

// The common file dialog's file-name field (control 1148 or, in older styles, 1152).
HWND FileNameField(HWND window) {
  HWND field = GetDlgItem(window, 1148);
  if (!field) field = GetDlgItem(window, 1152);
  if (field && linnet::AsciiLower(ClassOf(field)).find("combo") != std::string::npos) {
    if (HWND inner = FindWindowExW(field, nullptr, L"Edit", nullptr)) field = inner;
  }
  return field;
}

bool IsSystemDialog(HWND window) { return ClassOf(window) == "#32770"; }

// A control of the window by the name the answer uses: the plugin's names, "FileName", "OK" and
// "Cancel" of a common dialog, or "idN" for a system control.
HWND ControlNamed(HWND window, const std::string& name) {
  if (HWND named = FindNamed(window, name)) return named;
  if (IsSystemDialog(window)) {
    if (name == "FileName") return FileNameField(window);
    if (name == "OK") return GetDlgItem(window, IDOK);
    if (name == "Cancel") return GetDlgItem(window, IDCANCEL);
  }
  if (name.starts_with("id")) {
    if (const auto id = linnet::ParseInteger(name.substr(2))) {
      return GetDlgItem(window, static_cast<int>(*id));
    }
  }
  return nullptr;
}

Dialog Describe(HWND window) {
  Dialog dialog;
  dialog.name = NameOf(window).empty() ? "system" : NameOf(window);
  dialog.caption = WindowText(window);
  if (const auto* message = static_cast<const char16_t*>(GetPropW(window, L"LinnetMessage"))) {
    dialog.text = linnet::Utf16ToUtf8(message);
  }
  EnumChildWindows(window, CollectControl, reinterpret_cast<LPARAM>(&dialog));
  if (IsSystemDialog(window)) {
    // Described as the headless backend describes it: an edit "FileName" and buttons "OK" and
    // "Cancel", so one script answers both.
    if (HWND field = FileNameField(window)) {
      dialog.controls.push_back({"edit", "FileName", WindowText(field)});
    }
    for (auto& control : dialog.controls) {
      if (control.kind == "button" && control.name == "id1") control.text = "OK";
      if (control.kind == "button" && control.name == "id2") control.text = "Cancel";
    }
  }
  return dialog;
}

// A control set as a user would: an edit is focused and typed into, a check box whose state
// differs is clicked, a page control, list box or list view gets the page or entry of that index.
void ApplySetting(HWND control, const std::string& value) {
  const std::string kind = linnet::AsciiLower(ClassOf(control));
  const auto index = linnet::ParseInteger(value);
  const int id = GetDlgCtrlID(control);
  if (kind == "systabcontrol32" && index) {
    SendMessageW(control, TCM_SETCURSEL, static_cast<WPARAM>(*index), 0);
    NMHDR header{control, static_cast<UINT_PTR>(id), static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(GetParent(control), WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
  } else if (kind == "listbox" && index) {
    SendMessageW(control, LB_SETCURSEL, static_cast<WPARAM>(*index), 0);
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(control));
  } else if (kind == "syslistview32" && index) {
    // The list view tells its parent of the change itself (LVN_ITEMCHANGED), as after a click.
    SetFocus(control);
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(control, LVM_SETITEMSTATE, static_cast<WPARAM>(*index),
                 reinterpret_cast<LPARAM>(&item));
  } else if (kind == "button") {
    const bool checked = SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (checked != (value == "1")) SendMessageW(control, BM_CLICK, 0, 0);
  } else {
    SetFocus(control);
    const std::u16string wide = linnet::Utf8ToUtf16(value);
    SetWindowTextW(control, reinterpret_cast<const wchar_t*>(wide.c_str()));
  }
}

// A key pressed in the focused control: down, the character it types, up.
void PressKey(HWND window, int key) {
  HWND target = GetFocus();
  if (!target || (target != window && !IsChild(window, target))) target = window;
  const UINT scan = MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
  const LPARAM down = 1 | (static_cast<LPARAM>(scan) << 16);
  PostMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(key), down);
  PostMessageW(target, WM_KEYUP, static_cast<WPARAM>(key), down | (3LL << 30));
}

// A point of the control (its centre without one) in its client coordinates.
// A point of the script is one of the window's design (at 96 DPI and the design's font): it
// lies where the form's scale (its "LinnetScale" property, in thousandths) puts it now.
POINT PointOf(HWND control, const std::optional<std::pair<int, int>>& at) {
  RECT client{};
  GetClientRect(control, &client);
  if (!at) return POINT{client.right / 2, client.bottom / 2};
  const auto scale =
      reinterpret_cast<intptr_t>(GetPropW(GetAncestor(control, GA_ROOT), L"LinnetScale"));
  const auto grown = [scale](int v) {
    return scale > 0 ? static_cast<int>((v * scale + 500) / 1000) : v;
  };
  return POINT{grown(at->first), grown(at->second)};
}

// The pointer, the real one too, comes to a point of the control: the window system reports
// the move to the window under it, and so does the driver.
void PointerAt(HWND control, POINT p) {
  POINT screen = p;
  ClientToScreen(control, &screen);
  SetCursorPos(screen.x, screen.y);
  PostMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
}

// The pointer arrives as a user's does: it moves in from the pixel beside the point.
POINT Beside(POINT p) { return {std::max<LONG>(p.x - 1, 0), p.y}; }

// The pointer moves onto the point and clicks there (button down, up).
void ClickAt(HWND control, POINT p) {
  PointerAt(control, Beside(p));
  PointerAt(control, p);
  const LPARAM where = MAKELPARAM(p.x, p.y);
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(control, WM_LBUTTONUP, 0, where);
}

void PressButton(HWND window, const std::string& button_name) {
  if (HWND button = button_name.empty() ? nullptr : ControlNamed(window, button_name)) {
    SetFocus(button);
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  } else if (IsSystemDialog(window)) {
    PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
  } else {
    PressKey(window, VK_ESCAPE);
  }
}

// Runs the window's next steps; a posted key or click waits for the next tick. Once the steps
// are done the button is pressed and the window counts as answered.
void GoOn(HWND window) {
  DriverState& state = State();
  for (;;) {
    auto it = state.answering.find(window);
    if (it == state.answering.end()) return;
    Answering& answer = it->second;
    if (answer.wait > 0) {
      --answer.wait;
      return;
    }
    if (HWND control = std::exchange(answer.arriving_at, nullptr)) {
      if (IsWindow(control)) PointerAt(control, answer.arrival);
      answer.wait = kRestTicks;
      return;
    }
    if (answer.next >= answer.actions.steps.size()) {
      const std::string button = answer.actions.click;
      state.answering.erase(it);
      state.answered[window] = ShowingOf(window);
      PressButton(window, button);
      return;
    }
    const AnswerStep step = answer.actions.steps[answer.next++];
    const std::string name = answer.name;
    switch (step.kind) {
      case AnswerStep::Kind::Set:
        if (HWND control = ControlNamed(window, step.name)) ApplySetting(control, step.value);
        break;
      case AnswerStep::Kind::Key:
        answer.wait = kStepTicks;
        PressKey(window, step.key);
        break;
      case AnswerStep::Kind::Click:
      case AnswerStep::Kind::Move:
        if (HWND control = ControlNamed(window, step.name)) {
          const POINT p = PointOf(control, step.at);
          answer.wait = kStepTicks;
          if (step.kind == AnswerStep::Kind::Click) {
            ClickAt(control, p);
          } else {
            // The move comes to rest a tick later: what the window system still reports of the
            // pointer's earlier place (where it rested when the window appeared) arrives first
            // and cannot end the rest.
            PointerAt(control, Beside(p));
            answer.arriving_at = control;
            answer.arrival = p;
          }
        } else {
          PrintLine("inspect " + name + " " + step.name + " missing");
        }
        break;
      case AnswerStep::Kind::Inspect:
        TakePicture(window, name);
        for (const std::string& line : InspectWindow(window, name)) PrintLine(line);
        break;
    }
    if (answer.wait > 0) return;
  }
}

void StartAnswer(HWND window) {
  const Dialog dialog = Describe(window);
  TakePicture(window, dialog.name);
  State().answering[window] = {dialog.name, CurrentEmulator()->answers().Answer(dialog), 0, 0};
  GoOn(window);
}

BOOL CALLBACK VisitWindow(HWND window, LPARAM host_window) {
  DriverState& state = State();
  if (window == reinterpret_cast<HWND>(host_window) || !IsWindowVisible(window)) return TRUE;
  if (!IsWindowEnabled(window)) return TRUE;  // a window over it is modal
  if (!IsSystemDialog(window) && NameOf(window).empty()) return TRUE;
  if (state.answering.count(window)) {
    GoOn(window);
    return TRUE;
  }
  if (auto it = state.answered.find(window);
      it != state.answered.end() && it->second == ShowingOf(window))
    return TRUE;
  if (++state.seen[window] < kSettleTicks) return TRUE;
  state.seen.erase(window);
  StartAnswer(window);
  return TRUE;
}

void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (!CurrentEmulator()) return;
  DriverState& state = State();
  // Forget windows that are gone or hidden: a form shown again (the plugin reuses its forms) or
  // a new window that gets an old handle is answered anew. A window that a nested modal window
  // disabled (its answer opened that window) is answered anew once it is enabled again, unless
  // its answer is still under way.
  const auto hidden = [](HWND window) { return !IsWindow(window) || !IsWindowVisible(window); };
  const auto gone = [&](HWND window) { return hidden(window) || !IsWindowEnabled(window); };
  for (auto it = state.answered.begin(); it != state.answered.end();)
    it = gone(it->first) ? state.answered.erase(it) : std::next(it);
  for (auto it = state.seen.begin(); it != state.seen.end();)
    it = gone(it->first) ? state.seen.erase(it) : std::next(it);
  for (auto it = state.answering.begin(); it != state.answering.end();)
    it = hidden(it->first) ? state.answering.erase(it) : std::next(it);
  EnumThreadWindows(GetCurrentThreadId(), VisitWindow,
                    reinterpret_cast<LPARAM>(FindWindowW(L"TTOTAL_CMD", nullptr)));
}

}  // namespace

void StartDialogDriver() {
  DriverState& state = State();
  if (!state.timer) state.timer = SetTimer(nullptr, kTimerId, 50, OnTimer);
}

}  // namespace wfxhost
