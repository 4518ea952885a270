// The Windows backend: each control is a real window (standard controls where Windows has one,
// windows of our own classes for forms, panels, scroll boxes, the owner-drawn grid and hints),
// drawing goes through GDI.
//
// Every native event comes back to the control through its User... entry point. Keyboard input
// is routed by the modal loop before dispatching (PreTranslate), so key preview and the dialog
// keys work the same as in the headless backend. Exceptions thrown by handlers inside window
// procedures are caught there (they cannot unwind through the system's frames) and rethrown by
// the modal loop once control is back in our code.
//
// One backend per module: window procedures find it through a static pointer.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/win32/gdi.h"
#include "ui/kit/win32/shell.h"

namespace linnet::kit {
class Container;
}

namespace linnet::kit::win32 {

class Win32Backend;

// The native side of one control.
class Win32Peer : public Peer {
 public:
  Win32Peer(Win32Backend& owner, Control& shown) : backend(owner), control(shown) {}
  ~Win32Peer() override;

  Win32Backend& backend;
  Control& control;
  HWND hwnd = nullptr;
  bool subclassed = false;
  std::vector<HWND> parts;     // a radio group's buttons
  std::vector<int> tab_pages;  // a page control: the page of each tab
  HICON icon = nullptr;        // a form's window icon
  UniqueBitmap glyph;          // a bit button's resource bitmap
  bool tracking_mouse = false;
  bool pressed = false;  // the left button went down on this window
  // Texts the window carries as properties (pointers to these strings) so that tools driving
  // the windows from the same process can find and check them: the control's name, a form's
  // message while it is shown modally, and the pictures the window drew at its last paint.
  std::wstring name;
  std::wstring message;
  std::wstring pictures;
};

inline constexpr const wchar_t* kNameProperty = L"LinnetName";
// The number of a form's current modal showing.
inline constexpr const wchar_t* kShowingProperty = L"LinnetShowing";
// A form's message (Form::MessageText) while it is shown modally.
inline constexpr const wchar_t* kMessageProperty = L"LinnetMessage";
// The pictures (glyphs, bitmaps) a window drew at its last paint, each as
// "LEFT,TOP,WIDTH,HEIGHT" followed by sample pixels " X,Y,RRGGBB" of the picture (client
// coordinates; transparent pixels are never samples), pictures separated by ";".
inline constexpr const wchar_t* kPicturesProperty = L"LinnetPictures";
// A form's scale in thousandths (Form::Px(1000)): how much larger than its design it is drawn at
// its font and the display's resolution.
inline constexpr const wchar_t* kScaleProperty = L"LinnetScale";

// A picture drawn on a window: where, and a few of its own pixels to find it by on the screen.
struct PictureMark {
  RECT rect{};
  std::vector<std::pair<POINT, COLORREF>> samples;
};

class Win32Backend : public Backend {
 public:
  Win32Backend();
  ~Win32Backend() override;

  static Win32Backend* Current() { return current_; }

  std::unique_ptr<Peer> CreatePeer(Control& control) override;
  void Push(Control& control, Prop what) override;
  void Pull(Control& control, Prop what) override;
  void Focus(Control& control) override;
  WindowHandle Handle(const Control& control) const override;
  Size FrameSize(const Form& form) override;
  Rect PageArea(const PageControl& pages) override;
  int ScrollBarWidth() override { return GetSystemMetrics(SM_CXVSCROLL); }
  void RunModal(Form& form) override;
  void ShowModeless(Form& form, bool show) override;
  void ProcessMessages() override;
  void FlushKeys() override;
  void SetMessagePump(bool running) override;
  Size MeasureText(const Font& font, std::string_view text, int wrap_width,
                   unsigned flags) override;
  std::unique_ptr<ImagePeer> CreateImage(int width, int height) override;
  std::vector<std::string> FontNames() override;
  int Dpi() override { return fonts_.Dpi(); }
  int LineHeightAt(const Font& font, int dpi) override;
  std::optional<Rect> OwnerRect(WindowHandle window) override;
  Rect WorkArea() override;
  Point CursorPos() override;
  void TimerChanged(Timer& timer) override;
  void TimerDestroyed(Timer& timer) override;
  void ShowHint(const Rect& screen) override;
  void HideHint() override;
  void Popup(PopupMenu& menu, Point screen) override;
  bool RunFontDialog(FontDialog& dialog) override;
  bool RunColorDialog(ColorDialog& dialog) override;
  bool RunSaveDialog(SaveDialog& dialog) override;
  bool SetClipboardText(const std::string& text) override;
  std::optional<std::string> ClipboardText() override;
  Shell& GetShell() override { return shell_; }

  // ---- Shared by the backend's sources. ----
  Toolkit& toolkit() { return *toolkit_; }
  HINSTANCE Module() const { return module_; }
  FontCache& fonts() { return fonts_; }
  BrushCache& brushes() { return brushes_; }
  Win32Peer* PeerOf(HWND window) const;
  // The peer of the window or of the nearest ancestor that has one (the edit inside a combo).
  Win32Peer* PeerAround(HWND window) const;
  void Register(HWND window, Win32Peer* peer);
  void Unregister(HWND window);
  // True while we change a native control ourselves: its notifications are not the user's.
  bool pushing() const { return pushing_ > 0; }
  void RunGuarded(const std::function<void()>& handler);
  // Keyboard messages go to the controls before the window procedures see them.
  bool PreTranslate(const MSG& message);
  void PaintHint(HDC dc, const RECT& client);
  void FireTimer(UINT_PTR id);
  HWND UtilityWindow() const { return utility_; }
  // The window's own resolution (its monitor's with per-monitor awareness, else the system's).
  int WindowDpi(HWND window) const;
  // A form reached a monitor of another resolution (WM_DPICHANGED, or shown first on one): the
  // fonts follow it and the form lays itself out anew, at `suggested` (screen, outer bounds).
  void MoveToDpi(Form& form, int dpi, const RECT* suggested);
  // Moves every child window of a container to where its control says.
  void PlaceChildren(Container& container);
  void PlaceWindow(Win32Peer& peer);
  // Puts a child window where its control stands among its siblings: a control created later
  // lies over the ones before it.
  void PlaceInZOrder(Win32Peer& peer);
  Point ChildOffset(const Container& container) const;
  // The identifier of the next child window (notifications name their sender by window, so the
  // numbers only need to differ among siblings).
  UINT_PTR NextChildId();

  class PushScope {
   public:
    explicit PushScope(Win32Backend& backend) : backend_(backend) { ++backend_.pushing_; }
    ~PushScope() { --backend_.pushing_; }
    PushScope(const PushScope&) = delete;
    PushScope& operator=(const PushScope&) = delete;

   private:
    Win32Backend& backend_;
  };

 private:
  void RethrowPending();

  static Win32Backend* current_;
  HINSTANCE module_ = nullptr;
  HWND utility_ = nullptr;
  HWND hint_window_ = nullptr;
  FontCache fonts_;
  BrushCache brushes_;
  Win32Shell shell_;
  std::map<HWND, Win32Peer*> peers_;
  std::map<UINT_PTR, Timer*> timers_;
  UINT_PTR next_timer_ = 1;
  UINT_PTR pump_timer_ = 0;
  UINT_PTR showings_ = 0;
  UINT_PTR next_child_id_ = 100;
  int pushing_ = 0;
  std::exception_ptr pending_;
};

// Window classes of our own.
inline constexpr wchar_t kFormClass[] = L"LinnetForm";
inline constexpr wchar_t kPanelClass[] = L"LinnetPanel";
inline constexpr wchar_t kGroupClass[] = L"LinnetGroup";  // group boxes and radio groups
inline constexpr wchar_t kGridClass[] = L"LinnetGrid";
inline constexpr wchar_t kHintClass[] = L"LinnetHint";
inline constexpr wchar_t kUtilityClass[] = L"LinnetUtility";

// window_proc.cpp
void RegisterWindowClasses(HINSTANCE module);
void UnregisterWindowClasses(HINSTANCE module);
void SubclassNative(HWND window, Win32Peer& peer);
void UnsubclassNative(HWND window);
// notifications.cpp: a child's command, notification, colour or drawing request; true when the
// message is answered with `result`.
bool RouteChildMessage(Win32Backend& backend, UINT message, WPARAM wparam, LPARAM lparam,
                       LRESULT& result);

// controls.cpp
HWND CreateNativeWindow(Win32Backend& backend, Win32Peer& peer);
void NativeStyles(Control& control, DWORD* style, DWORD* ex_style);
// push.cpp
std::string NativeText(const Control& control);  // the text as the native control shows it
void PushAll(Win32Backend& backend, Win32Peer& peer);
void RecreateWindow(Win32Backend& backend, Win32Peer& peer);
void LayoutRadioButtons(Win32Backend& backend, Win32Peer& peer);
void PushProperty(Win32Backend& backend, Win32Peer& peer, Prop what);
void PullProperty(Win32Backend& backend, Win32Peer& peer, Prop what);
ShiftState CurrentShiftState();

// canvas.cpp
// A canvas on a device context; with `marks`, every bitmap drawn is noted there.
std::unique_ptr<CanvasTarget> MakeDcTarget(Win32Backend& backend, HDC dc,
                                           std::vector<PictureMark>* marks = nullptr);
std::unique_ptr<ImagePeer> MakeImage(Win32Backend& backend, int width, int height);
// The memory device context that holds an image's bitmap: the only one a picture can be copied
// from, since a bitmap is selected into one device context at a time.
HDC ImageDc(const ImagePeer& image);
// A picture of `width` x `height` copied from `source` to `at`: its place and up to nine of its
// pixels that are not the transparent colour.
PictureMark MarkPicture(HDC source, int width, int height, POINT at,
                        std::optional<COLORREF> transparent);
// Sets the window's pictures property from the marks.
void NotePictures(Win32Peer& peer, const std::vector<PictureMark>& marks);

}  // namespace linnet::kit::win32
