// Creating the native window of each kind of control.
#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commctrl.h>

#include "ui/kit/kit.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {
namespace {

// Turns a control's kind and properties into a native window class with style bits, and creates
// the window from them. The mapping only reads the control, so the same answer serves both
// creation and callers that just want the styles. Creation goes on to tie the window to its peer:
// it registers the handle, publishes the control's name as a window property, subclasses windows
// of system classes and puts child windows in their place in the z-order. The peer must outlive
// the window's use of it, because the name property points into the peer's own string.
struct NativeShape {
  const wchar_t* window_class = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
};

DWORD FormStyle(const Form& form) {
  DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  const BorderIcons& icons = form.GetBorderIcons();
  switch (form.GetBorderStyle()) {
    case BorderStyle::None:
      // Returns before the system-menu check below, so a borderless form gets no caption buttons
      // whatever its icons say.
      return style | WS_POPUP;
    case BorderStyle::Sizeable:
      style |= WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME;
      if (icons.maximize) style |= WS_MAXIMIZEBOX;
      if (icons.minimize) style |= WS_MINIMIZEBOX;
      break;
    case BorderStyle::Single:
      style |= WS_OVERLAPPED | WS_CAPTION;
      if (icons.maximize) style |= WS_MAXIMIZEBOX;
      if (icons.minimize) style |= WS_MINIMIZEBOX;
      break;
    case BorderStyle::Dialog:
    case BorderStyle::ToolWindow:
      // The maximize and minimize icons are ignored for these two styles.
      style |= WS_OVERLAPPED | WS_CAPTION;
      break;
  }
  // Windows shows the minimize and maximize boxes only together with WS_SYSMENU, so clearing this
  // icon hides them as well.
  if (icons.system_menu) style |= WS_SYSMENU;
  return style;
}

DWORD FormExStyle(const Form& form) {
  // Lets Tab navigation go into the form's child windows and their children.
  DWORD ex = WS_EX_CONTROLPARENT;
  if (form.GetBorderStyle() == BorderStyle::Dialog) ex |= WS_EX_DLGMODALFRAME;
  if (form.GetBorderStyle() == BorderStyle::ToolWindow) ex |= WS_EX_TOOLWINDOW;
  return ex;
}

// The casts trust Kind() to match the object's real class, so a new kind must be paired with the
// right type here. Where no extended style is listed, it stays 0.
NativeShape ShapeOf(Control& control) {
  const DWORD child = WS_CHILD | WS_CLIPSIBLINGS;
  switch (control.Kind()) {
    case ControlKind::Form: {
      auto& form = static_cast<Form&>(control);
      return {kFormClass, FormStyle(form), FormExStyle(form)};
    }
    case ControlKind::Button: {
      const bool is_default = static_cast<Button&>(control).Default();
      return {L"BUTTON", child | WS_TABSTOP | (is_default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON)};
    }
    case ControlKind::BitButton:
      // An owner-drawn button paints nothing itself; its parent receives WM_DRAWITEM and has to do
      // it.
      return {L"BUTTON", child | WS_TABSTOP | BS_OWNERDRAW};
    case ControlKind::CheckBox:
      // BS_CHECKBOX, unlike BS_AUTOCHECKBOX, does not change its tick on a click; the program has
      // to set the state.
      return {L"BUTTON", child | WS_TABSTOP | BS_CHECKBOX};
    case ControlKind::RadioGroup:
    case ControlKind::GroupBox:
      return {kGroupClass, child | WS_CLIPCHILDREN};
    case ControlKind::Panel:
    case ControlKind::TabSheet:
      return {kPanelClass, child | WS_CLIPCHILDREN};
    case ControlKind::ScrollBox: {
      const bool framed = static_cast<ScrollBox&>(control).GetBorderStyle() != BorderStyle::None;
      return {kPanelClass, child | WS_CLIPCHILDREN | WS_VSCROLL,
              static_cast<DWORD>(framed ? WS_EX_CLIENTEDGE : 0)};
    }
    case ControlKind::Label: {
      auto& label = static_cast<Label&>(control);
      // Without SS_NOTIFY a static control reports no clicks and lets the mouse through to its
      // parent.
      DWORD style = child | SS_NOTIFY;
      switch (label.GetAlignment()) {
        case Alignment::Left:
          // Only left alignment has a form that does not wrap; SS_RIGHT and SS_CENTER wrap long
          // text whatever WordWrap() says.
          style |= label.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP;
          break;
        case Alignment::Right:
          style |= SS_RIGHT;
          break;
        case Alignment::Center:
          style |= SS_CENTER;
          break;
      }
      // Otherwise an ampersand is swallowed and underlines the letter after it.
      if (!label.ShowAccelChar()) style |= SS_NOPREFIX;
      return {L"STATIC", style};
    }
    case ControlKind::Edit: {
      const auto& edit = static_cast<Edit&>(control);
      return {L"EDIT",
              child | WS_TABSTOP | ES_AUTOHSCROLL | (edit.ReadOnly() ? ES_READONLY : 0) |
                  (edit.Password() ? ES_PASSWORD : 0),
              WS_EX_CLIENTEDGE};
    }
    case ControlKind::Memo: {
      auto& memo = static_cast<Memo&>(control);
      DWORD style = child | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL;
      if (memo.WantReturns()) style |= ES_WANTRETURN;
      if (memo.ReadOnly()) style |= ES_READONLY;
      // A multiline edit wraps its text unless it may scroll sideways, so wrapping is switched off
      // by adding this style.
      if (!memo.WordWrap()) style |= ES_AUTOHSCROLL;
      const ScrollBars bars = memo.GetScrollBars();
      if (bars == ScrollBars::Vertical || bars == ScrollBars::Both) style |= WS_VSCROLL;
      if (bars == ScrollBars::Horizontal || bars == ScrollBars::Both) style |= WS_HSCROLL;
      return {L"EDIT", style, WS_EX_CLIENTEDGE};
    }
    case ControlKind::ComboBox: {
      const bool list = static_cast<ComboBox&>(control).Style() == ComboStyle::DropDownList;
      return {L"COMBOBOX", child | WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                               static_cast<DWORD>(list ? CBS_DROPDOWNLIST : CBS_DROPDOWN)};
    }
    case ControlKind::ListBox:
      // LBS_NOINTEGRALHEIGHT keeps the list at the exact height it is given instead of shrinking
      // it to whole rows.
      return {L"LISTBOX", child | WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
              WS_EX_CLIENTEDGE};
    case ControlKind::ListView: {
      const ListViewOptions& options = static_cast<ListView&>(control).Options();
      DWORD style = child | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL;
      // These four styles are the opposite of their options, so each is added when its option is
      // off.
      if (!options.hide_selection) style |= LVS_SHOWSELALWAYS;
      if (!options.column_click) style |= LVS_NOSORTHEADER;
      if (!options.show_column_headers) style |= LVS_NOCOLUMNHEADER;
      if (!options.read_only) style |= LVS_EDITLABELS;
      return {WC_LISTVIEWW, style, WS_EX_CLIENTEDGE};
    }
    case ControlKind::PageControl:
      return {WC_TABCONTROLW, child | WS_TABSTOP | WS_CLIPCHILDREN};
    case ControlKind::DrawGrid: {
      const bool framed = static_cast<DrawGrid&>(control).GetBorderStyle() != BorderStyle::None;
      return {kGridClass, child | WS_TABSTOP | WS_VSCROLL,
              static_cast<DWORD>(framed ? WS_EX_CLIENTEDGE : 0)};
    }
    case ControlKind::DateTimePicker: {
      const bool check = static_cast<DateTimePicker&>(control).ShowCheckBox();
      return {DATETIMEPICK_CLASSW, child | WS_TABSTOP | DTS_SHORTDATEFORMAT |
                                       static_cast<DWORD>(check ? DTS_SHOWNONE : 0)};
    }
    case ControlKind::UpDown:
      return {UPDOWN_CLASSW, child | UDS_NOTHOUSANDS};
    case ControlKind::SystemIcon:
      // The icon is drawn at the control's size, not the control made the icon's.
      return {L"STATIC", child | SS_ICON | SS_REALSIZECONTROL};
  }
  // Reached only if Kind() returns a value with no case above; such a control becomes a plain
  // panel.
  return {kPanelClass, child};
}

}  // namespace

void NativeStyles(Control& control, DWORD* style, DWORD* ex_style) {
  const NativeShape shape = ShapeOf(control);
  *style = shape.style;
  *ex_style = shape.ex_style;
}

ShiftState CurrentShiftState() {
  ShiftState shift = 0;
  // GetKeyState sets the top bit while a key is down, which makes the result negative. It reflects
  // the keyboard as of the last message the thread took from its queue, so it fits the event being
  // handled.
  if (GetKeyState(VK_SHIFT) < 0) shift |= kShift;
  if (GetKeyState(VK_CONTROL) < 0) shift |= kCtrl;
  if (GetKeyState(VK_MENU) < 0) shift |= kAlt;
  if (GetKeyState(VK_LBUTTON) < 0) shift |= kLeftButton;
  if (GetKeyState(VK_RBUTTON) < 0) shift |= kRightButton;
  if (GetKeyState(VK_MBUTTON) < 0) shift |= kMiddleButton;
  return shift;
}

// Returns null if Windows refuses the window, before the peer has been changed. Messages sent
// during CreateWindowExW arrive before the handle is registered, so nothing can look up the peer
// for them yet.
HWND CreateNativeWindow(Win32Backend& backend, Win32Peer& peer) {
  Control& control = peer.control;
  const NativeShape shape = ShapeOf(control);
  HWND parent = nullptr;
  if (control.Kind() == ControlKind::Form) {
    // For a form this handle is the owner window, not a parent that contains it.
    parent = reinterpret_cast<HWND>(static_cast<Form&>(control).OwnerWindow());
  } else if (control.parent()) {
    parent = reinterpret_cast<HWND>(backend.Handle(*control.parent()));
  }
  // The same argument means a child's id or a top-level window's menu, so a form must pass null
  // here.
  const HMENU id = control.Kind() == ControlKind::Form
                       ? nullptr
                       : reinterpret_cast<HMENU>(backend.NextChildId());
  const std::wstring text = Wide(NativeText(control));
  HWND window = CreateWindowExW(shape.ex_style, shape.window_class, text.c_str(), shape.style, 0, 0,
                                0, 0, parent, id, backend.Module(), nullptr);
  if (!window) return nullptr;
  peer.hwnd = window;
  backend.Register(window, &peer);
  peer.name = Wide(control.Name());
  SetPropW(window, kNameProperty, const_cast<wchar_t*>(peer.name.c_str()));
  // Compares pointers, not text, which works because ShapeOf returns these same constants. System
  // classes bring their own window procedure and so need subclassing.
  if (shape.window_class != kFormClass && shape.window_class != kPanelClass &&
      shape.window_class != kGroupClass && shape.window_class != kGridClass) {
    SubclassNative(window, peer);
    peer.subclassed = true;
  }
  if (control.Kind() != ControlKind::Form) backend.PlaceInZOrder(peer);
  if (control.Kind() == ControlKind::ListView) {
    const ListViewOptions& options = static_cast<ListView&>(control).Options();
    DWORD ex = 0;
    if (options.row_select) ex |= LVS_EX_FULLROWSELECT;
    if (options.grid_lines) ex |= LVS_EX_GRIDLINES;
    // These bits are not CreateWindowExW extended styles and need their own message. The first
    // value is a mask, so only the chosen bits are touched; a mask of 0 applies to all of them and
    // clears them.
    SendMessageW(window, LVM_SETEXTENDEDLISTVIEWSTYLE, ex, ex);
  }
  return window;
}

}  // namespace linnet::kit::win32
