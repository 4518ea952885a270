// The seam between the widget layer and a window system.
//
// Controls hold their whole state themselves; a backend only mirrors it. The contract:
// - CreatePeer makes the native counterpart of a control from the control's current state;
//   the peer lives as long as the control (it is destroyed with it).
// - Push tells the backend that one property changed; Pull asks it to copy state the user can
//   change without an event (a caret position, column widths) back into the control.
// - Whatever the user does on a native control comes back through the control's User...
//   entry points (control.h), the one dispatch path both backends share.
// - RunModal shows a form and returns once Form::ModalRunning() turns false; the loop calls
//   Form::CheckModalEnd after every event it dispatched.
// - MeasureText and CanvasTarget measure and draw text; everything else is services.
//
// Two implementations: kit/win32 (real windows, GDI) and kit/headless (memory, fixed metrics).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/kit/font.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class Bitmap;
class ColorDialog;
class Control;
class FontDialog;
class Form;
class PageControl;
class PopupMenu;
class SaveDialog;
class Shell;
class Timer;
class Toolkit;

enum class ControlKind {
  Form,
  Button,
  BitButton,
  CheckBox,
  RadioGroup,
  Label,
  Edit,
  Memo,
  ComboBox,
  ListBox,
  ListView,
  PageControl,
  TabSheet,
  ScrollBox,
  Panel,
  GroupBox,
  DrawGrid,
  DateTimePicker,
  UpDown,
  SystemIcon,
};

// The property (or group of properties) of a control that changed.
enum class Prop {
  Bounds,
  Text,
  Visible,
  Enabled,
  Font,
  Colour,  // the background colour (not "Color": that names the colour type)
  Style,   // flags fixed at creation in most window systems: read-only, word wrap, bevels...
  Items,
  ItemIndex,
  Checked,
  Selection,  // an edit's caret and selection
  Columns,    // a list view's columns and their widths
  Pages,      // a page control's tabs and active page
  Value,      // an up-down's range and position, a date picker's date
  Grid,       // a draw grid's counts, sizes, top row and selection
  Scroll,     // a scroll box's range and position
  Glyph,      // a bit button's picture
  Icon,
  WindowState,
  DroppedDown,
  Repaint,
};

class Peer {
 public:
  virtual ~Peer() = default;
};

struct Pen {
  Color color = kBlack;
  int width = 1;
  bool operator==(const Pen&) const = default;
};

enum class BrushStyle { Solid, Clear };
struct Brush {
  Color color = kWhite;
  BrushStyle style = BrushStyle::Solid;
  bool operator==(const Brush&) const = default;
};

// Flags of Canvas::DrawTextIn, with the values of the Windows text-drawing call.
inline constexpr unsigned kTextLeft = 0x0;
inline constexpr unsigned kTextCenter = 0x1;
inline constexpr unsigned kTextRight = 0x2;
inline constexpr unsigned kTextVCenter = 0x4;
inline constexpr unsigned kTextBottom = 0x8;
inline constexpr unsigned kTextWordBreak = 0x10;
inline constexpr unsigned kTextSingleLine = 0x20;
inline constexpr unsigned kTextNoClip = 0x100;
inline constexpr unsigned kTextCalcRect = 0x400;
inline constexpr unsigned kTextNoPrefix = 0x800;
inline constexpr unsigned kTextEndEllipsis = 0x8000;
inline constexpr unsigned kTextRtlReading = 0x20000;
inline constexpr unsigned kTextHidePrefix = 0x100000;

// A surface to draw on: a window being painted, or a bitmap.
class CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  virtual void FillRect(const Rect& rect, const Brush& brush) = 0;
  virtual void Rectangle(const Rect& rect, const Pen& pen, const Brush& brush) = 0;
  virtual void Line(Point from, Point to, const Pen& pen) = 0;
  virtual void Polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) = 0;
  // Text at a point; with `clip`, cut to that rectangle. A solid brush fills the text's cell.
  virtual void Text(Point at, std::string_view text, const Font& font, const Brush& brush,
                    const Rect* clip) = 0;
  // Text laid out in a rectangle with kText... flags, drawn without a background.
  virtual void LayoutText(const Rect& rect, std::string_view text, const Font& font,
                          unsigned flags) = 0;
  virtual Size TextExtent(std::string_view text, const Font& font) = 0;
  virtual void DrawBitmap(Point at, const Bitmap& bitmap) = 0;
  virtual void SetPixel(Point at, Color color) = 0;
};

// The pixels of a Bitmap.
class ImagePeer {
 public:
  virtual ~ImagePeer() = default;
  virtual void Resize(int width, int height) = 0;  // new pixels are white
  virtual CanvasTarget& Target() = 0;
  virtual Color Pixel(Point at) const = 0;
  // Replaces the picture by rows of 0x00RRGGBB pixels, top row first.
  virtual void Assign(int width, int height, const std::vector<std::uint32_t>& pixels) = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The toolkit that owns this backend (set once by Toolkit's constructor).
  void Attach(Toolkit& toolkit) { toolkit_ = &toolkit; }

  // Native peers.
  virtual std::unique_ptr<Peer> CreatePeer(Control& control) = 0;
  virtual void Push(Control& control, Prop what) = 0;
  virtual void Pull(Control& control, Prop what) = 0;
  virtual void Focus(Control& control) = 0;
  virtual WindowHandle Handle(const Control& control) const = 0;

  // Metrics the shared layout needs: the non-client size a form's frame adds around its client
  // area, and the area of a page control its pages fill.
  virtual Size FrameSize(const Form& form) = 0;
  virtual Rect PageArea(const PageControl& pages) = 0;
  virtual int ScrollBarWidth() = 0;

  // The modal loop and the message queue.
  virtual void RunModal(Form& form) = 0;
  virtual void ShowModeless(Form& form, bool show) = 0;
  virtual void ProcessMessages() = 0;
  virtual void FlushKeys() = 0;
  virtual void SetMessagePump(bool running) = 0;

  // Text and pictures.
  // Size of `text` in `font`; with wrap_width > 0 the text breaks into lines at blanks to fit
  // that width (a word wider than the width keeps its own, wider line).
  virtual Size MeasureText(const Font& font, std::string_view text, int wrap_width,
                           unsigned flags) = 0;
  virtual std::unique_ptr<ImagePeer> CreateImage(int width, int height) = 0;
  virtual std::vector<std::string> FontNames() = 0;
  // The display resolution fonts are made for and text is measured at, in dots per inch (96 at
  // a scale of 100 %, 144 at 150 %); it follows the monitor of the window last moved to one of
  // another resolution. LineHeightAt gives the height of one line of `font` at any resolution
  // (at the design's 96 DPI: how high the text was that a window's design was drawn for).
  virtual int Dpi() = 0;
  virtual int LineHeightAt(const Font& font, int dpi) = 0;

  // Windows that are not ours (the host's), the screen and the pointer.
  // The owner rectangle: the window's normal position when shown normally, the work area when
  // minimized or maximized, nothing when there is no such window.
  virtual std::optional<Rect> OwnerRect(WindowHandle window) = 0;
  virtual Rect WorkArea() = 0;
  virtual Point CursorPos() = 0;

  // Timers (interval and enabled state are read from the timer).
  virtual void TimerChanged(Timer& timer) = 0;
  virtual void TimerDestroyed(Timer& timer) = 0;

  // Hint window: shown at `screen` (the hint rectangle in screen coordinates) and painted
  // through Toolkit::PaintHint; hidden by HideHint.
  virtual void ShowHint(const Rect& screen) = 0;
  virtual void HideHint() = 0;

  // Menus, common dialogs, clipboard, shell.
  virtual void Popup(PopupMenu& menu, Point screen) = 0;
  virtual bool RunFontDialog(FontDialog& dialog) = 0;
  virtual bool RunColorDialog(ColorDialog& dialog) = 0;
  virtual bool RunSaveDialog(SaveDialog& dialog) = 0;
  virtual bool SetClipboardText(const std::string& text) = 0;
  virtual std::optional<std::string> ClipboardText() = 0;
  virtual Shell& GetShell() = 0;

 protected:
  Toolkit* toolkit_ = nullptr;
};

}  // namespace linnet::kit
