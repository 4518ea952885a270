// Plain value types shared by the widget layer and its backends: geometry, colours, modal
// results, keys and the enumerations of control properties.
//
// Numbers follow the Windows conventions the windows' descriptions are written in: colours are
// COLORREF values (0x00BBGGRR) or system colours (0xFF0000nn), key codes are virtual-key codes,
// modal results are the dialog result numbers callers compare with.
#pragma once

#include <cstdint>

#include "platform/host_window.h"

namespace linnet::kit {

// The display resolution the windows are designed for (a scale of 100 %), in dots per inch.
inline constexpr int kDesignDpi = 96;

using WindowHandle = platform::WindowHandle;  // 0: no window

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  static constexpr Rect FromSize(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
  }
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool Contains(Point p) const {
    return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
  }
  bool operator==(const Rect&) const = default;
};

// Colours: 0x00BBGGRR, or a system colour with the high byte 0xFF (resolved by the backend).
using Color = std::uint32_t;
constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool IsSystemColor(Color c) { return (c & 0xFF000000u) == 0xFF000000u; }
constexpr Color SystemColor(int index) { return 0xFF000000u | static_cast<Color>(index); }

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kBlue = 0xFF0000;
inline constexpr Color kRed = 0x0000FF;
inline constexpr Color kGray = 0x808080;
inline constexpr Color kSilver = 0xC0C0C0;
inline constexpr Color kColorWindow = SystemColor(5);
inline constexpr Color kColorWindowText = SystemColor(8);
inline constexpr Color kColorHighlight = SystemColor(13);
inline constexpr Color kColorHighlightText = SystemColor(14);
inline constexpr Color kColorBtnFace = SystemColor(15);
inline constexpr Color kColorGrayText = SystemColor(17);
inline constexpr Color kColorBtnText = SystemColor(18);
inline constexpr Color kColorInfoText = SystemColor(23);
inline constexpr Color kColorInfoBk = SystemColor(24);

// The result a modal form closes with (the platform's dialog result numbers).
using ModalResult = int;
inline constexpr ModalResult mrNone = 0;
inline constexpr ModalResult mrOk = 1;
inline constexpr ModalResult mrCancel = 2;
inline constexpr ModalResult mrAbort = 3;
inline constexpr ModalResult mrRetry = 4;
inline constexpr ModalResult mrIgnore = 5;
inline constexpr ModalResult mrYes = 6;
inline constexpr ModalResult mrNo = 7;
inline constexpr ModalResult mrAll = 8;
inline constexpr ModalResult mrNoToAll = 9;
inline constexpr ModalResult mrYesToAll = 10;

// Modifier keys and mouse buttons held during an event.
using ShiftState = unsigned;
inline constexpr ShiftState kShift = 1;
inline constexpr ShiftState kAlt = 2;
inline constexpr ShiftState kCtrl = 4;
inline constexpr ShiftState kLeftButton = 8;
inline constexpr ShiftState kRightButton = 16;
inline constexpr ShiftState kMiddleButton = 32;
inline constexpr ShiftState kModifierKeys = kShift | kAlt | kCtrl;

// Virtual-key codes the windows handle.
inline constexpr int kKeyBack = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;
inline constexpr int kKeyPageUp = 33;
inline constexpr int kKeyPageDown = 34;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;
inline constexpr int kKeyDelete = 46;
inline constexpr int kKeyF1 = 112;
inline constexpr int kKeyF2 = 113;
inline constexpr int kKeyF3 = 114;
inline constexpr int kKeyF4 = 115;

enum class MouseButton { Left, Right, Middle };

// Where a control sits in its parent: at its own bounds, or docked to an edge or the rest.
enum class Align { None, Top, Bottom, Left, Right, Client };
// Horizontal placement of a caption inside its control.
enum class Alignment { Left, Right, Center };
enum class BorderStyle { None, Single, Sizeable, Dialog, ToolWindow };
enum class WindowState { Normal, Minimized, Maximized };
enum class Bevel { None, Lowered, Raised };
enum class Cursor { Default, Hand };

}  // namespace linnet::kit
