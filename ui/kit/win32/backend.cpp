#include "ui/kit/win32/win32_backend.h"

#include <windows.h>
// The common-controls headers need the base definitions first.
#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/win32/own_module.h"
#include "ui/kit/kit.h"

namespace linnet::kit::win32 {

Win32Backend* Win32Backend::current_ = nullptr;

namespace {

// The 10-millisecond thread timer of modal showings: it keeps the module's posted work running
// also while the window system runs a loop of its own (a menu, moving a window, a common dialog).
VOID CALLBACK PumpTimerProc(HWND, UINT, UINT_PTR, DWORD) {
  // The callback carries no user data, hence the static pointer. It is null once the backend is
  // gone, and a late tick then does nothing.
  if (Win32Backend* backend = Win32Backend::Current()) {
    backend->RunGuarded([backend] { backend->toolkit().RunPosted(); });
  }
}

// Remembers which windows RunModal turned off, so that the same ones, and no others, are turned on
// again.
struct ModalWindows {
  HWND form;
  std::vector<HWND> disabled;
};

BOOL CALLBACK DisableThreadWindow(HWND window, LPARAM data) {
  auto* modal = reinterpret_cast<ModalWindows*>(data);
  // Windows already disabled are left out, which makes nested showings work. If form A has
  // disabled the host window and then shows form B, B's list holds A but not the host, so closing
  // B wakes A and leaves the host waiting.
  if (window != modal->form && IsWindowVisible(window) && IsWindowEnabled(window)) {
    modal->disabled.push_back(window);
  }
  return TRUE;
}

int CALLBACK AddFontName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM data) {
  // A leading @ marks the variant of a font for vertical writing. The set also folds repeats,
  // since a face is reported once for each character set it supports.
  if (font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::set<std::string>*>(data)->insert(Narrow(std::wstring(font->lfFaceName)));
  }
  return 1;
}

}  // namespace

Win32Peer::~Win32Peer() {
  for (HWND part : parts) {
    UnsubclassNative(part);
    backend.Unregister(part);
  }
  if (hwnd) {
    if (subclassed) UnsubclassNative(hwnd);
    backend.Unregister(hwnd);
    if (IsWindow(hwnd)) {
      for (const wchar_t* property :
           {kNameProperty, kShowingProperty, kMessageProperty, kPicturesProperty, kScaleProperty}) {
        RemovePropW(hwnd, property);
      }
      DestroyWindow(hwnd);
    }
  }
  if (icon) DestroyIcon(icon);
}

Win32Backend::Win32Backend() {
  current_ = this;
  module_ = platform::OwnModule();
  INITCOMMONCONTROLSEX controls{};
  controls.dwSize = sizeof(controls);
  controls.dwICC = ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES |
                   ICC_DATE_CLASSES | ICC_UPDOWN_CLASS | ICC_WIN95_CLASSES;
  InitCommonControlsEx(&controls);
  {
    ScreenDc screen;
    fonts_.SetDpi(GetDeviceCaps(screen.get(), LOGPIXELSY));
  }
  RegisterWindowClasses(module_);
  utility_ = CreateWindowExW(0, kUtilityClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module_,
                             nullptr);
  hint_window_ =
      CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, kHintClass, L"",
                      WS_POPUP | WS_BORDER, 0, 0, 0, 0, nullptr, nullptr, module_, nullptr);
}

int Win32Backend::WindowDpi(HWND window) const {
  // GetDpiForWindow exists from Windows 10 on; before that every window has the system's.
  using DpiForWindow = UINT(WINAPI*)(HWND);
  static const auto dpi_for_window = reinterpret_cast<DpiForWindow>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
  const int dpi = dpi_for_window && window ? static_cast<int>(dpi_for_window(window)) : 0;
  return dpi > 0 ? dpi : fonts_.Dpi();
}

void Win32Backend::MoveToDpi(Form& form, int dpi, const RECT* suggested) {
  fonts_.SetDpi(dpi);
  std::optional<Rect> bounds;
  if (suggested)
    bounds = Rect{suggested->left, suggested->top, suggested->right, suggested->bottom};
  RunGuarded([&] { form.UserDpiChanged(bounds); });
}

// Timers go before the window they belong to, and windows before their classes, since a class with
// living windows cannot be unregistered.
Win32Backend::~Win32Backend() {
  SetMessagePump(false);
  for (const auto& [id, timer] : timers_) KillTimer(utility_, id);
  if (hint_window_) DestroyWindow(hint_window_);
  if (utility_) DestroyWindow(utility_);
  UnregisterWindowClasses(module_);
  // A newer backend may have taken the pointer over, and then it must stay.
  if (current_ == this) current_ = nullptr;
}

Win32Peer* Win32Backend::PeerOf(HWND window) const {
  auto it = peers_.find(window);
  return it == peers_.end() ? nullptr : it->second;
}

// Native controls can have inner windows of their own, such as the edit field in a combo box.
// Walking up the parents leads from there to the control's peer.
Win32Peer* Win32Backend::PeerAround(HWND window) const {
  for (HWND w = window; w; w = GetParent(w)) {
    if (Win32Peer* peer = PeerOf(w)) return peer;
  }
  return nullptr;
}

void Win32Backend::Register(HWND window, Win32Peer* peer) { peers_[window] = peer; }

void Win32Backend::Unregister(HWND window) { peers_.erase(window); }

// A C++ exception must not unwind through window system frames, so it is stored here. The first
// one wins: while it is pending, later ones are dropped.
void Win32Backend::RunGuarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (!pending_) pending_ = std::current_exception();
  }
}

void Win32Backend::RethrowPending() {
  if (!pending_) return;
  std::exception_ptr error = pending_;
  // Cleared before the throw, otherwise the next modal loop would end at once with the old error.
  pending_ = nullptr;
  std::rethrow_exception(error);
}

// The peer is returned even when no window could be made. Its hwnd is then null, which is why
// other methods test for it.
std::unique_ptr<Peer> Win32Backend::CreatePeer(Control& control) {
  auto peer = std::make_unique<Win32Peer>(*this, control);
  if (CreateNativeWindow(*this, *peer)) {
    PushAll(*this, *peer);
    // The tabs' real height is known now that the window exists.
    if (auto* pages = dynamic_cast<PageControl*>(&control)) pages->Realign();
  }
  return peer;
}

void Win32Backend::Push(Control& control, Prop what) {
  if (auto* peer = dynamic_cast<Win32Peer*>(control.peer())) PushProperty(*this, *peer, what);
}

void Win32Backend::Pull(Control& control, Prop what) {
  if (auto* peer = dynamic_cast<Win32Peer*>(control.peer()); peer && peer->hwnd) {
    PullProperty(*this, *peer, what);
  }
}

void Win32Backend::Focus(Control& control) {
  auto* peer = dynamic_cast<Win32Peer*>(control.peer());
  if (!peer || !peer->hwnd) return;
  HWND target = peer->hwnd;
  if (auto* group = dynamic_cast<RadioGroup*>(&control); group && !peer->parts.empty()) {
    // With three buttons, an item index of -1 (nothing chosen) focuses button 0, and an index of 4
    // wraps to button 1, so the access stays within the parts.
    const int index = group->ItemIndex() >= 0 ? group->ItemIndex() : 0;
    target = peer->parts[static_cast<size_t>(index) % peer->parts.size()];
  }
  SetFocus(target);
  // SetFocus can fail, or a handler can move the focus on, so the control is told only when the
  // focus really arrived.
  if (GetFocus() == target) control.UserFocused();
}

WindowHandle Win32Backend::Handle(const Control& control) const {
  const auto* peer = dynamic_cast<const Win32Peer*>(control.peer());
  return peer ? reinterpret_cast<WindowHandle>(peer->hwnd) : 0;
}

// Grows an empty rectangle by the frame the styles call for, so what comes out is the frame alone.
// For example, edges of -8, -31, 8 and 8 give 16 by 39. No window is needed, just the form's
// settings.
Size Win32Backend::FrameSize(const Form& form) {
  DWORD style = 0;
  DWORD ex = 0;
  NativeStyles(const_cast<Form&>(form), &style, &ex);
  RECT r{0, 0, 0, 0};
  AdjustWindowRectEx(&r, style, FALSE, ex);
  return {r.right - r.left, r.bottom - r.top};
}

Rect Win32Backend::PageArea(const PageControl& pages) {
  const auto* peer = dynamic_cast<const Win32Peer*>(pages.peer());
  if (!peer || !peer->hwnd) {
    // An estimate for the time before the window exists: a 200 by 100 control gives 4, 24, 196,
    // 96.
    return {4, 24, pages.ClientWidth() - 4, pages.ClientHeight() - 4};
  }
  RECT r{0, 0, pages.ClientWidth(), pages.ClientHeight()};
  SendMessageW(peer->hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return {r.left, r.top, r.right, r.bottom};
}

Point Win32Backend::ChildOffset(const Container& container) const {
  const int border = container.BorderWidth();
  if (const auto* box = dynamic_cast<const ScrollBox*>(&container)) {
    // Scrolling moves children up: with a border of 2 and a scroll position of 30, a child at top
    // 0 lands at -28.
    return {border, border - box->ScrollPos()};
  }
  return {border, border};
}

void Win32Backend::PlaceWindow(Win32Peer& native) {
  // The peer comes as an argument: while it is being created the control does not hold it yet.
  Win32Peer* peer = &native;
  Control& control = native.control;
  if (!peer->hwnd) return;
  PushScope scope(*this);
  if (control.Kind() == ControlKind::Form) {
    // A maximized or minimized form keeps its present place, since moving it here would upset that
    // state.
    if (IsZoomed(peer->hwnd) || IsIconic(peer->hwnd)) return;
    SetWindowPos(peer->hwnd, nullptr, control.Left(), control.Top(), control.Width(),
                 control.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    return;
  }
  if (!control.parent()) return;
  const Point offset = ChildOffset(*control.parent());
  int height = control.Height();
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    // A combo box's window also holds its dropped-down list.
    const int item = static_cast<int>(SendMessageW(peer->hwnd, CB_GETITEMHEIGHT, 0, 0));
    // Eight rows of 16 pixels add 130 to the height. The lower bound of 1 covers a failed query,
    // which gives -1.
    height += combo->DropDownCount() * std::max(item, 1) + 2;
  }
  SetWindowPos(peer->hwnd, nullptr, offset.x + control.Left(), offset.y + control.Top(),
               control.Width(), height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Backend::PlaceInZOrder(Win32Peer& peer) {
  Container* parent = peer.control.parent();
  if (!parent || !peer.hwnd) return;
  // The window goes just below the window of the first later sibling that has one, or to the
  // top when there is none.
  HWND above = HWND_TOP;
  bool later = false;
  for (const auto& sibling : parent->Children()) {
    if (sibling.get() == &peer.control) {
      later = true;
      continue;
    }
    if (!later) continue;
    if (auto* other = dynamic_cast<Win32Peer*>(sibling->peer()); other && other->hwnd) {
      if (GetParent(other->hwnd) == GetParent(peer.hwnd)) {
        above = other->hwnd;
        break;
      }
    }
  }
  SetWindowPos(peer.hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

UINT_PTR Win32Backend::NextChildId() {
  if (next_child_id_ > 0xFF00) next_child_id_ = 100;
  return next_child_id_++;
}

// Native positions include the offset from ChildOffset, so a changed border or scroll position
// means placing the children again.
void Win32Backend::PlaceChildren(Container& container) {
  for (const auto& child : container.Children()) {
    if (auto* peer = dynamic_cast<Win32Peer*>(child->peer())) PlaceWindow(*peer);
  }
}

// Returning true makes the calling loop skip both translation and dispatch, so a consumed key-down
// produces no character message either.
bool Win32Backend::PreTranslate(const MSG& message) {
  if (message.message < WM_KEYFIRST || message.message > WM_CHAR) return false;
  Win32Peer* peer = PeerAround(message.hwnd);
  if (!peer) return false;
  Control& control = peer->control;
  // Mouse buttons are masked off, leaving key handlers with the modifier keys.
  const ShiftState shift = CurrentShiftState() & kModifierKeys;
  const int key = static_cast<int>(message.wParam);
  bool consumed = false;
  RunGuarded([&] {
    switch (message.message) {
      case WM_KEYDOWN:
      case WM_SYSKEYDOWN:
        consumed = control.UserKeyDown(key, shift);
        break;
      case WM_KEYUP:
      case WM_SYSKEYUP:
        consumed = control.UserKeyUp(key, shift);
        break;
      case WM_CHAR:
        consumed = control.UserKeyPress(static_cast<char32_t>(message.wParam));
        break;
      default:
        break;
    }
  });
  return consumed;
}

void Win32Backend::RunModal(Form& form) {
  auto* peer = dynamic_cast<Win32Peer*>(form.peer());
  if (!peer || !peer->hwnd) {
    form.AbandonModal(mrCancel);
    return;
  }
  HWND window = peer->hwnd;
  // The other windows of the thread, the host's among them, wait while the form is shown.
  ModalWindows modal{window, {}};
  EnumThreadWindows(GetCurrentThreadId(), DisableThreadWindow, reinterpret_cast<LPARAM>(&modal));
  for (HWND other : modal.disabled) EnableWindow(other, FALSE);
  struct Restore {
    ModalWindows& modal;
    ~Restore() {
      for (HWND other : modal.disabled) EnableWindow(other, TRUE);
      ShowWindow(modal.form, SW_HIDE);
      if (HWND owner = GetWindow(modal.form, GW_OWNER)) SetActiveWindow(owner);
    }
  } restore{modal};

  // Each showing carries a number of its own, so whoever drives the windows (the host emulator)
  // tells a form shown again at once from the showing it has just answered; and the form's
  // message, which such a tool reports with the window.
  SetPropW(window, kShowingProperty, reinterpret_cast<HANDLE>(++showings_));
  peer->message = Wide(form.MessageText());
  SetPropW(window, kMessageProperty, const_cast<wchar_t*>(peer->message.c_str()));
  // A window placed on a monitor of another resolution than the one the fonts were made for
  // takes that monitor's before it is seen.
  if (const int dpi = WindowDpi(window); dpi != fonts_.Dpi()) MoveToDpi(form, dpi, nullptr);
  ShowWindow(window,
             form.GetWindowState() == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  SetForegroundWindow(window);
  if (Control* active = form.ActiveControl()) Focus(*active);
  MSG message{};
  while (form.ModalRunning() && !pending_) {
    if (form.CheckModalEnd()) break;
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the loop below us must see it too
      form.AbandonModal(mrCancel);
      break;
    }
    if (got == -1) {
      form.AbandonModal(mrCancel);
      break;
    }
    if (!PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    RunGuarded([this] { toolkit_->RunPosted(); });
    RunGuarded([&form] { form.CheckModalEnd(); });
  }
  if (pending_) form.AbandonModal(mrCancel);
  RethrowPending();
}

void Win32Backend::ShowModeless(Form& form, bool show) {
  auto* peer = dynamic_cast<Win32Peer*>(form.peer());
  if (!peer || !peer->hwnd) return;
  ShowWindow(peer->hwnd, show ? SW_SHOWNORMAL : SW_HIDE);
  if (show) {
    if (Control* active = form.ActiveControl()) Focus(*active);
  }
}

// Empties the queue without waiting for more. A quit message is posted again, because the loop
// further out has to see it too.
void Win32Backend::ProcessMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (!PreTranslate(message)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
  RethrowPending();
}

void Win32Backend::FlushKeys() {
  // Every keyboard message from key-down to the Unicode character message.
  MSG message{};
  // Removing is the whole job, so the body is empty: the messages are dropped without reaching
  // PreTranslate.
  while (PeekMessageW(&message, nullptr, WM_KEYDOWN, 0x0109, PM_REMOVE)) {
  }
}

void Win32Backend::SetMessagePump(bool running) {
  if (running && !pump_timer_) {
    // A timer without a window gets its id from the system, so the returned value must be kept for
    // KillTimer. Calling this twice with the same state changes nothing.
    pump_timer_ = SetTimer(nullptr, 0, 10, PumpTimerProc);
  } else if (!running && pump_timer_) {
    KillTimer(nullptr, pump_timer_);
    pump_timer_ = 0;
  }
}

std::vector<std::string> Win32Backend::FontNames() {
  std::set<std::string> names;
  ScreenDc screen;
  LOGFONTW pattern{};
  // This character set together with an empty face name asks for the fonts of every character set.
  pattern.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(screen.get(), &pattern, AddFontName, reinterpret_cast<LPARAM>(&names), 0);
  return {names.begin(), names.end()};
}

std::optional<Rect> Win32Backend::OwnerRect(WindowHandle handle) {
  HWND window = reinterpret_cast<HWND>(handle);
  if (!window || !IsWindow(window)) return std::nullopt;
  // A minimized window has no useful rectangle and a maximized one fills the screen, so the work
  // area stands in for both.
  if (IsIconic(window) || IsZoomed(window)) return WorkArea();
  WINDOWPLACEMENT placement{};
  placement.length = sizeof(placement);
  if (!GetWindowPlacement(window, &placement)) return std::nullopt;
  const RECT& r = placement.rcNormalPosition;
  return Rect{r.left, r.top, r.right, r.bottom};
}

Rect Win32Backend::WorkArea() {
  RECT r{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
  return {r.left, r.top, r.right, r.bottom};
}

Point Win32Backend::CursorPos() {
  POINT p{};
  GetCursorPos(&p);
  return {p.x, p.y};
}

void Win32Backend::TimerChanged(Timer& timer) {
  // Zero stands for a timer that has no entry yet.
  UINT_PTR id = 0;
  for (const auto& [key, value] : timers_) {
    if (value == &timer) id = key;
  }
  if (!timer.Enabled()) {
    if (id) {
      KillTimer(utility_, id);
      timers_.erase(id);
    }
    return;
  }
  if (!id) {
    id = next_timer_++;
    timers_[id] = &timer;
  }
  // Setting an existing id replaces that timer, so a changed interval restarts the count. An
  // interval of 0 becomes 1 millisecond.
  SetTimer(utility_, id, static_cast<UINT>(std::max(timer.Interval(), 1)), nullptr);
}

// Has to run before the timer object dies, because timers_ holds a plain pointer to it.
void Win32Backend::TimerDestroyed(Timer& timer) {
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->second == &timer) {
      KillTimer(utility_, it->first);
      timers_.erase(it);
      return;
    }
  }
}

void Win32Backend::FireTimer(UINT_PTR id) {
  auto it = timers_.find(id);
  // A tick may still be queued when its timer is killed, and its id is then unknown here.
  if (it == timers_.end()) return;
  // The pointer is copied out first, as the handler may switch timers on or off and so invalidate
  // the iterator.
  Timer* timer = it->second;
  RunGuarded([timer] { timer->Fire(); });
}

void Win32Backend::ShowHint(const Rect& screen) {
  SetWindowPos(hint_window_, HWND_TOPMOST, screen.left, screen.top, screen.Width(), screen.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // The text can change while the size stays the same, so the window is marked dirty and painted
  // at once.
  InvalidateRect(hint_window_, nullptr, TRUE);
  UpdateWindow(hint_window_);
}

void Win32Backend::HideHint() { ShowWindow(hint_window_, SW_HIDE); }

void Win32Backend::PaintHint(HDC dc, const RECT& client) {
  std::unique_ptr<CanvasTarget> target = MakeDcTarget(*this, dc);
  Canvas canvas(*target);
  RunGuarded([&] {
    toolkit_->hints().Paint(canvas, {client.left, client.top, client.right, client.bottom});
  });
}

bool Win32Backend::SetClipboardText(const std::string& text) {
  const std::wstring wide = Wide(text);
  // Opening with a real window matters: EmptyClipboard makes it the owner, and with no owner
  // SetClipboardData fails.
  if (!OpenClipboard(utility_)) return false;
  bool done = false;
  if (EmptyClipboard()) {
    // The terminating zero counts too: "abc" needs four units, 8 bytes.
    const size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
      if (void* data = GlobalLock(memory)) {
        std::memcpy(data, wide.c_str(), bytes);
        GlobalUnlock(memory);
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
      }
      // After success the memory belongs to the system and must not be freed. It is still ours
      // only when the hand-over failed.
      if (!done) GlobalFree(memory);
    }
  }
  CloseClipboard();
  return done;
}

// Gives no value when the clipboard cannot be opened or holds no text. The handle stays the
// clipboard's property, so it is unlocked but not freed, and the text is copied before closing.
std::optional<std::string> Win32Backend::ClipboardText() {
  if (!OpenClipboard(utility_)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Narrow(std::wstring(chars));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

}  // namespace linnet::kit::win32

namespace linnet::kit {

// The toolkit owns the backend. Making a second toolkit points Current at the newer backend, which
// the pump timer then serves.
std::unique_ptr<Toolkit> MakeToolkit() {
  return std::make_unique<Toolkit>(std::make_unique<win32::Win32Backend>());
}

}  // namespace linnet::kit
