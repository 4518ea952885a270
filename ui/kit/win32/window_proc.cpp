// The window procedures: our own window classes (forms, panels, the grid, hints, the utility
// window for timers) and the subclass procedure of the standard controls. Each turns what
// Windows reports about the pointer, the focus and the window itself into the control's User...
// entry points (children's notifications: notifications.cpp); handlers run guarded, so an
// exception waits in the backend for the modal loop instead of unwinding through the system.
#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "ui/kit/kit.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {
namespace {

// WM_DPICHANGED: a per-monitor aware window moved to a monitor of another resolution; the new
// DPI is in the high word of wparam, the rectangle the system suggests at lparam.
constexpr UINT kDpiChangedMessage = 0x02E0;

// Each message ends up at a peer by one of two routes. Windows of the own classes look their peer
// up by handle and use DefWindowProcW while there is none; standard controls get theirs through
// the subclass data. Forms and panels offer a message to RouteChildMessage, then to RouteMouse,
// then to their own switch, while the grid starts at RouteMouse. Hover and press state lives in
// the peer between messages, and the backend's pushing flag tells the form's own size changes from
// the user's. RegisterWindowClasses has to run before a window of these classes can be created.
LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK GridProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK HintProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK UtilityProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data);

// Null is a normal answer: CreateWindowExW sends messages before its caller has the handle to
// register, so the window procedures must test the result.
Win32Peer* Find(HWND window) {
  Win32Backend* backend = Win32Backend::Current();
  return backend ? backend->PeerOf(window) : nullptr;
}

// The macros keep the sign, which matters under mouse capture: five pixels left of the window is
// -5, where LOWORD would give 65531.
Point LParamPoint(LPARAM lparam) { return {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)}; }

// Pointer messages, for windows of our own classes and for the standard controls we subclass.
// Our own windows take the capture and make clicks and double clicks of the button going down
// and up; a standard control does that itself and reports it through its notifications, so for
// it the messages are only passed on. True when the message is answered with `result`.
bool RouteMouse(Win32Peer& peer, HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                LRESULT& result) {
  Win32Backend& backend = peer.backend;
  Control& control = peer.control;
  const bool own = window == peer.hwnd && !peer.subclassed;
  const ShiftState shift = CurrentShiftState();
  switch (message) {
    case WM_MOUSEMOVE:
      if (!peer.tracking_mouse) {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
        peer.tracking_mouse = TrackMouseEvent(&track) != FALSE;
      }
      backend.RunGuarded([&] { control.UserMouseMove(shift, LParamPoint(lparam)); });
      return false;
    case WM_MOUSELEAVE:
      peer.tracking_mouse = false;
      backend.RunGuarded([&] { control.UserMouseLeave(); });
      return false;
    case WM_LBUTTONDOWN:
      if (own) {
        SetCapture(window);
        peer.pressed = true;
      }
      backend.RunGuarded(
          [&] { control.UserMouseDown(MouseButton::Left, shift, LParamPoint(lparam)); });
      return false;
    case WM_LBUTTONDBLCLK:
      if (!own) return false;
      SetCapture(window);
      backend.RunGuarded([&] {
        control.UserDoubleClick();
        control.UserMouseDown(MouseButton::Left, shift, LParamPoint(lparam));
      });
      return false;
    case WM_LBUTTONUP: {
      const Point at = LParamPoint(lparam);
      bool click = false;
      if (own) {
        if (GetCapture() == window) ReleaseCapture();
        click = peer.pressed && at.x >= 0 && at.y >= 0 && at.x < control.Width() &&
                at.y < control.Height();
        peer.pressed = false;
      }
      backend.RunGuarded([&] {
        control.UserMouseUp(MouseButton::Left, shift, at);
        if (click) control.UserClick();
      });
      return false;
    }
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
      const Point at = LParamPoint(lparam);
      backend.RunGuarded([&] {
        if (message == WM_RBUTTONDOWN) {
          control.UserMouseDown(MouseButton::Right, shift, at);
        } else {
          control.UserMouseUp(MouseButton::Right, shift, at);
        }
      });
      return false;
    }
    case WM_MOUSEWHEEL: {
      POINT p{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      ScreenToClient(window, &p);
      bool handled = false;
      backend.RunGuarded([&] {
        handled = control.UserMouseWheel(shift, GET_WHEEL_DELTA_WPARAM(wparam), {p.x, p.y});
      });
      result = 0;
      return handled;
    }
    case WM_CONTEXTMENU:
      if (!control.GetPopupMenu()) return false;
      backend.RunGuarded([&] { control.UserContextMenu(LParamPoint(lparam)); });
      result = 0;
      return true;
    case WM_SETCURSOR:
      if (control.GetCursor() == Cursor::Hand && LOWORD(lparam) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        result = TRUE;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Where a scroll bar's request moves a position that goes in steps of `line` and `page`, from 0
// to `last`.
int ScrolledPosition(HWND window, WPARAM wparam, int position, int line, int page, int last) {
  SCROLLINFO info{};
  info.cbSize = sizeof(info);
  info.fMask = SIF_ALL;
  GetScrollInfo(window, SB_VERT, &info);
  switch (LOWORD(wparam)) {
    case SB_LINEUP:
      return position - line;
    case SB_LINEDOWN:
      return position + line;
    case SB_PAGEUP:
      return position - page;
    case SB_PAGEDOWN:
      return position + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      return info.nTrackPos;
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return last;
    default:
      return position;
  }
}

// The font a window of our own classes draws with, for whoever asks (WM_GETFONT).
LRESULT FontOf(Win32Peer& peer) {
  return reinterpret_cast<LRESULT>(peer.backend.fonts().Get(peer.control.GetFont()));
}

void FillBackground(Win32Peer& peer, HDC dc) {
  RECT r{};
  GetClientRect(peer.hwnd, &r);
  FillRect(dc, &r, peer.backend.brushes().Get(peer.control.GetColor()));
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Peer* peer = Find(window);
  if (!peer) return DefWindowProcW(window, message, wparam, lparam);
  Win32Backend& backend = peer->backend;
  auto& form = static_cast<Form&>(peer->control);
  LRESULT result = 0;
  if (RouteChildMessage(backend, message, wparam, lparam, result)) return result;
  if (RouteMouse(*peer, window, message, wparam, lparam, result)) return result;
  switch (message) {
    case WM_ACTIVATE: {
      const LRESULT done = DefWindowProcW(window, message, wparam, lparam);
      if (LOWORD(wparam) != WA_INACTIVE) {
        backend.RunGuarded([&] {
          form.UserActivated();
          if (Control* active = form.ActiveControl(); active && active->CanFocus()) {
            backend.Focus(*active);
          }
        });
      }
      return done;
    }
    case WM_CLOSE:
      backend.RunGuarded([&] { form.UserClose(); });
      return 0;
    case kDpiChangedMessage:
      backend.MoveToDpi(form, HIWORD(wparam), reinterpret_cast<const RECT*>(lparam));
      return 0;
    case WM_COPYDATA: {
      const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lparam);
      if (!data || !form.on_copy_data) break;
      const std::string_view bytes(static_cast<const char*>(data->lpData),
                                   data->lpData ? data->cbData : 0);
      bool handled = false;
      backend.RunGuarded([&] {
        handled = form.UserCopyData(static_cast<WindowHandle>(wparam), data->dwData, bytes);
      });
      if (handled) return TRUE;
      break;
    }
    case WM_WINDOWPOSCHANGING: {
      auto& pos = *reinterpret_cast<WINDOWPOS*>(lparam);
      if (!backend.pushing() && !(pos.flags & SWP_NOSIZE) && !IsZoomed(window) &&
          !IsIconic(window) && (pos.cx != form.Width() || pos.cy != form.Height())) {
        int width = pos.cx;
        int height = pos.cy;
        bool allowed = true;
        backend.RunGuarded([&] { allowed = form.UserCanResize(width, height); });
        if (allowed) {
          pos.cx = width;
          pos.cy = height;
        } else {
          pos.flags |= SWP_NOSIZE | SWP_NOMOVE;
        }
      }
      return DefWindowProcW(window, message, wparam, lparam);
    }
    case WM_WINDOWPOSCHANGED: {
      const LRESULT done = DefWindowProcW(window, message, wparam, lparam);
      if (!backend.pushing() && IsWindowVisible(window)) {
        const WindowState state = IsZoomed(window)   ? WindowState::Maximized
                                  : IsIconic(window) ? WindowState::Minimized
                                                     : WindowState::Normal;
        backend.RunGuarded([&] {
          form.UserWindowStateChanged(state);
          if (state != WindowState::Minimized) {
            RECT r{};
            GetWindowRect(window, &r);
            form.UserMovedOrSized({r.left, r.top, r.right, r.bottom});
          }
        });
      }
      return done;
    }
    case WM_ERASEBKGND:
      FillBackground(*peer, reinterpret_cast<HDC>(wparam));
      return 1;
    case WM_GETFONT:
      return FontOf(*peer);
    default:
      break;
  }
  if (form.on_window_message) {
    bool handled = false;
    std::intptr_t answer = 0;
    backend.RunGuarded([&] { handled = form.on_window_message(message, wparam, lparam, answer); });
    if (handled) return answer;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void PaintPanel(Win32Peer& peer, HDC dc) {
  Control& control = peer.control;
  FillBackground(peer, dc);
  RECT r{};
  GetClientRect(peer.hwnd, &r);
  Selection font(dc, peer.backend.fonts().Get(control.GetFont()));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(control.GetFont().color));
  const std::wstring caption = Wide(control.Caption());
  switch (control.Kind()) {
    case ControlKind::Panel: {
      auto& panel = static_cast<Panel&>(control);
      RECT inner = r;
      InflateRect(&inner, -panel.BorderWidth(), -panel.BorderWidth());
      r = inner;
      if (panel.BevelOuter() != Bevel::None) {
        DrawEdge(dc, &r, panel.BevelOuter() == Bevel::Raised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER,
                 BF_RECT | BF_ADJUST);
      }
      if (panel.BevelInner() != Bevel::None) {
        DrawEdge(dc, &r, panel.BevelInner() == Bevel::Raised ? BDR_RAISEDINNER : BDR_SUNKENINNER,
                 BF_RECT | BF_ADJUST);
      }
      if (!caption.empty()) {
        const UINT align = panel.GetAlignment() == Alignment::Left    ? DT_LEFT
                           : panel.GetAlignment() == Alignment::Right ? DT_RIGHT
                                                                      : DT_CENTER;
        // A caption at an edge keeps some air from the bevel.
        constexpr int kCaptionIndent = 3;
        if (align == DT_LEFT) r.left += kCaptionIndent;
        if (align == DT_RIGHT) r.right -= kCaptionIndent;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
                  align | DT_SINGLELINE | DT_VCENTER);
      }
      break;
    }
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup: {
      SIZE text{};
      GetTextExtentPoint32W(dc, L"0", 1, &text);
      RECT frame = r;
      frame.top += text.cy / 2;
      DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
      if (!caption.empty()) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &extent);
        RECT label{8, 0, 8 + extent.cx + 4, text.cy};
        FillRect(dc, &label, peer.backend.brushes().Get(control.GetColor()));
        label.left += 2;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &label,
                  DT_LEFT | DT_SINGLELINE);
      }
      break;
    }
    case ControlKind::BitButton:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::ComboBox:
    case ControlKind::DateTimePicker:
    case ControlKind::DrawGrid:
    case ControlKind::Edit:
    case ControlKind::Form:
    case ControlKind::Label:
    case ControlKind::ListBox:
    case ControlKind::ListView:
    case ControlKind::Memo:
    case ControlKind::PageControl:
    case ControlKind::ScrollBox:
    case ControlKind::TabSheet:
    case ControlKind::UpDown:
    case ControlKind::SystemIcon:
    default:
      break;
  }
}

// Callers pass raw positions, such as -6 for a line up from 10. The push afterwards sets the
// native scroll bar to what the control now holds, and it happens even if the handler threw.
void ScrollBoxTo(Win32Peer& peer, int position) {
  auto& box = static_cast<ScrollBox&>(peer.control);
  peer.backend.RunGuarded([&] { box.UserScrolled(position); });
  PushProperty(peer.backend, peer, Prop::Scroll);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Peer* peer = Find(window);
  if (!peer) return DefWindowProcW(window, message, wparam, lparam);
  Win32Backend& backend = peer->backend;
  LRESULT result = 0;
  if (RouteChildMessage(backend, message, wparam, lparam, result)) return result;
  if (RouteMouse(*peer, window, message, wparam, lparam, result)) return result;
  auto* box = dynamic_cast<ScrollBox*>(&peer->control);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_GETFONT:
      return FontOf(*peer);
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      PaintPanel(*peer, dc);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_SIZE:
      if (peer->control.Kind() == ControlKind::Panel ||
          peer->control.Kind() == ControlKind::GroupBox ||
          peer->control.Kind() == ControlKind::RadioGroup) {
        InvalidateRect(window, nullptr, TRUE);
      }
      break;
    case WM_VSCROLL:
      if (box) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_PAGE | SIF_RANGE;
        GetScrollInfo(window, SB_VERT, &info);
        ScrollBoxTo(*peer, ScrolledPosition(window, wparam, box->ScrollPos(), 16,
                                            static_cast<int>(info.nPage), info.nMax));
        return 0;
      }
      break;
    case WM_MOUSEWHEEL:
      if (box) {
        ScrollBoxTo(*peer, box->ScrollPos() - GET_WHEEL_DELTA_WPARAM(wparam) * 48 / WHEEL_DELTA);
        return 0;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK GridProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Win32Peer* peer = Find(window);
  if (!peer) return DefWindowProcW(window, message, wparam, lparam);
  Win32Backend& backend = peer->backend;
  auto& grid = static_cast<DrawGrid&>(peer->control);
  LRESULT result = 0;
  if (RouteMouse(*peer, window, message, wparam, lparam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_GETFONT:
      return FontOf(*peer);
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      // Painted off screen first, so the cells do not flicker.
      UniqueDc memory(CreateCompatibleDC(dc));
      UniqueBitmap surface(CreateCompatibleBitmap(dc, std::max<int>(client.right, 1),
                                                  std::max<int>(client.bottom, 1)));
      {
        Selection in(memory.get(), surface.get());
        FillRect(memory.get(), &client, backend.brushes().Get(grid.GetColor()));
        std::vector<PictureMark> marks;
        std::unique_ptr<CanvasTarget> target = MakeDcTarget(backend, memory.get(), &marks);
        Canvas canvas(*target);
        backend.RunGuarded([&] { grid.Paint(canvas); });
        BitBlt(dc, 0, 0, client.right, client.bottom, memory.get(), 0, 0, SRCCOPY);
        NotePictures(*peer, marks);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_VSCROLL: {
      const int row = ScrolledPosition(window, wparam, grid.TopRow(), 1, grid.VisibleRowCount(),
                                       grid.MaxTopRow());
      backend.RunGuarded([&] { grid.UserScrolled(row); });
      return 0;
    }
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
      backend.RunGuarded([&] { grid.UserFocused(); });
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK HintProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint{};
      HDC dc = BeginPaint(window, &paint);
      RECT client{};
      GetClientRect(window, &client);
      if (Win32Backend* backend = Win32Backend::Current()) backend->PaintHint(dc, client);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // This keeps the class brush from being painted, so PaintHint has to cover the whole client
      // area.
      return 1;
    case WM_NCHITTEST:
      // Hit tests pass through to the window of the same thread below, so a hint under the pointer
      // does not take mouse messages from the control it covers.
      return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

LRESULT CALLBACK UtilityProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    // wparam is the timer's id, by which the backend finds the timer. A tick that arrives with no
    // backend is dropped.
    if (Win32Backend* backend = Win32Backend::Current()) backend->FireTimer(wparam);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                              DWORD_PTR data) {
  (void)id;
  auto* peer = reinterpret_cast<Win32Peer*>(data);
  Win32Backend& backend = peer->backend;
  Control& control = peer->control;
  if (message == WM_SETFOCUS) {
    const LRESULT done = DefSubclassProc(window, message, wparam, lparam);
    backend.RunGuarded([&] { control.UserFocused(); });
    return done;
  }
  LRESULT result = 0;
  if (RouteMouse(*peer, window, message, wparam, lparam, result)) return result;
  return DefSubclassProc(window, message, wparam, lparam);
}

void RegisterClass(HINSTANCE module, const wchar_t* name, WNDPROC procedure, UINT style,
                   HBRUSH background) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.style = style;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = module;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClassExW(&window_class);  // already registered by an earlier toolkit: fine
}

}  // namespace

void RegisterWindowClasses(HINSTANCE module) {
  RegisterClass(module, kFormClass, FormProc, CS_DBLCLKS, nullptr);
  RegisterClass(module, kPanelClass, PanelProc, CS_DBLCLKS, nullptr);
  RegisterClass(module, kGroupClass, PanelProc, CS_DBLCLKS, nullptr);
  RegisterClass(module, kGridClass, GridProc, CS_DBLCLKS, nullptr);
  RegisterClass(module, kHintClass, HintProc, CS_SAVEBITS | CS_DROPSHADOW,
                reinterpret_cast<HBRUSH>(COLOR_INFOBK + 1));
  RegisterClass(module, kUtilityClass, UtilityProc, 0, nullptr);
}

void UnregisterWindowClasses(HINSTANCE module) {
  for (const wchar_t* name :
       {kFormClass, kPanelClass, kGroupClass, kGridClass, kHintClass, kUtilityClass}) {
    UnregisterClassW(name, module);
  }
}

void SubclassNative(HWND window, Win32Peer& peer) {
  // The procedure and the id 0 together identify the subclass. Calling this again for the same
  // window replaces the peer pointer instead of adding a second layer.
  SetWindowSubclass(window, SubclassProc, 0, reinterpret_cast<DWORD_PTR>(&peer));
}

// Procedure and id must match those used in SubclassNative, or nothing is removed.
void UnsubclassNative(HWND window) { RemoveWindowSubclass(window, SubclassProc, 0); }

}  // namespace linnet::kit::win32
