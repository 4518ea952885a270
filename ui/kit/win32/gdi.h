// Small helpers of the Windows backend: text conversion at the API edge, RAII for GDI objects,
// and caches of fonts and brushes (a window draws with the same few over and over).
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/utf.h"
#include "ui/kit/font.h"
#include "ui/kit/types.h"

namespace linnet::kit::win32 {

inline std::wstring Wide(std::string_view text) {
  const std::u16string wide = Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string Narrow(const wchar_t* text, size_t length) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

inline std::string Narrow(const std::wstring& text) { return Narrow(text.data(), text.size()); }

// The text of a window.
std::string WindowText(HWND window);

// A colour of ours as a COLORREF (system colours resolved).
inline COLORREF ToColorRef(Color color) {
  return IsSystemColor(color) ? GetSysColor(static_cast<int>(color & 0xFF))
                              : static_cast<COLORREF>(color & 0xFFFFFF);
}

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const {
    if (object) DeleteObject(object);
  }
};
using UniqueFont = std::unique_ptr<std::remove_pointer_t<HFONT>, GdiObjectDeleter>;
using UniqueBrush = std::unique_ptr<std::remove_pointer_t<HBRUSH>, GdiObjectDeleter>;
using UniquePen = std::unique_ptr<std::remove_pointer_t<HPEN>, GdiObjectDeleter>;
using UniqueBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;

struct DcDeleter {
  void operator()(HDC dc) const {
    if (dc) DeleteDC(dc);
  }
};
using UniqueDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// The screen's device context for as long as the object lives.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

// Selects a GDI object into a device context and puts the old one back at the end.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, old_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

// Fonts by description, made for a display resolution (points become pixels at its DPI): Get at
// the resolution the windows are shown at now (SetDpi), GetAt at any.
class FontCache {
 public:
  HFONT Get(const Font& font) { return GetAt(font, dpi_); }
  HFONT GetAt(const Font& font, int dpi);
  int Dpi() const { return dpi_; }
  void SetDpi(int dpi) { dpi_ = dpi; }

 private:
  using Key = std::tuple<std::string, int, int, int, int>;
  std::map<Key, UniqueFont> fonts_;
  int dpi_ = 96;
};

class BrushCache {
 public:
  HBRUSH Get(Color color);

 private:
  std::map<COLORREF, UniqueBrush> brushes_;
};

}  // namespace linnet::kit::win32
