// GDI drawing: a canvas target on a device context, bitmaps as DIB sections, fonts and brushes.
#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>

#include "ui/kit/bitmap.h"
#include "ui/kit/win32/win32_backend.h"

namespace linnet::kit::win32 {

// Draws shapes, text and bitmaps through GDI on a device context, and measures text against the
// screen. Fonts and solid brushes come from the backend's caches and stay owned by them, while a
// pen is made for a single call. The same target class serves a context supplied by the caller and
// the memory context inside an image, whose pixels can also be read and written directly as an
// array. A target given a mark list also records the rectangle and a few sampled colours of each
// bitmap it copies; such marks are turned into text and published as a window property.
std::string WindowText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int copied = GetWindowTextW(window, text.data(), length + 1);
  return Narrow(text.data(), static_cast<size_t>(std::max(copied, 0)));
}

// The key holds everything that shapes the glyphs plus the dpi, but not the font's colour, which
// the text calls set on the context instead. The map keeps the handle, so callers must not delete
// it.
HFONT FontCache::GetAt(const Font& font, int dpi) {
  const Key key{font.name, font.size, font.style, font.charset, dpi};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second.get();
  // A negative height asks GDI for character height rather than cell height. 9 points at 96 dpi
  // gives -MulDiv(9, 96, 72) = -12 pixels.
  const int height = -MulDiv(font.size, dpi, 72);
  const std::wstring face = Wide(font.name);
  HFONT handle =
      CreateFontW(height, 0, 0, 0, (font.style & kBold) ? FW_BOLD : FW_NORMAL,
                  (font.style & kItalic) ? TRUE : FALSE, (font.style & kUnderline) ? TRUE : FALSE,
                  (font.style & kStrikeOut) ? TRUE : FALSE, font.charset, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  // The fallback is stored under the requested key too, so a font that failed once is not tried
  // again.
  if (!handle) handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  fonts_[key].reset(handle);
  return handle;
}

HBRUSH BrushCache::Get(Color color) {
  // Keyed by the converted value, so colours that map to the same COLORREF share one brush. The
  // cache owns it and callers only borrow it.
  const COLORREF ref = ToColorRef(color);
  auto it = brushes_.find(ref);
  if (it != brushes_.end()) return it->second.get();
  HBRUSH brush = CreateSolidBrush(ref);
  brushes_[ref].reset(brush);
  return brush;
}

namespace {

class DcTarget : public CanvasTarget {
 public:
  // Keeps the context and the mark list as plain pointers, so both must outlive the target. A null
  // list turns recording off.
  DcTarget(Win32Backend& backend, HDC dc, std::vector<PictureMark>* marks = nullptr)
      : backend_(backend), dc_(dc), marks_(marks) {}

  void FillRect(const Rect& rect, const Brush& brush) override {
    if (brush.style != BrushStyle::Solid) return;
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::FillRect(dc_, &r, backend_.brushes().Get(brush.color));
  }

  void Rectangle(const Rect& rect, const Pen& pen, const Brush& brush) override {
    // The pen is declared before the selections and so is destroyed after them; GDI will not
    // delete a pen that is still selected into a context.
    UniquePen gdi_pen(CreatePen(PS_SOLID, pen.width, ToColorRef(pen.color)));
    Selection pen_in(dc_, gdi_pen.get());
    // The null brush leaves the inside untouched, so a brush that is not solid still gives an
    // outline.
    Selection brush_in(dc_, brush.style == BrushStyle::Solid ? backend_.brushes().Get(brush.color)
                                                             : GetStockObject(NULL_BRUSH));
    ::Rectangle(dc_, rect.left, rect.top, rect.right, rect.bottom);
  }

  void Line(Point from, Point to, const Pen& pen) override {
    UniquePen gdi_pen(CreatePen(PS_SOLID, pen.width, ToColorRef(pen.color)));
    Selection pen_in(dc_, gdi_pen.get());
    // LineTo stops just short of its end point: a line from (0,0) to (5,0) with a one-pixel pen
    // covers x 0 to 4.
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
  }

  void Polygon(const std::vector<Point>& points, const Pen& pen, const Brush& brush) override {
    // The data pointer of an empty list is of no use to GDI. For other lists, GDI closes the
    // figure from the last point to the first, so the first need not be repeated.
    if (points.empty()) return;
    std::vector<POINT> corners;
    for (const Point& p : points) corners.push_back({p.x, p.y});
    UniquePen gdi_pen(CreatePen(PS_SOLID, pen.width, ToColorRef(pen.color)));
    Selection pen_in(dc_, gdi_pen.get());
    Selection brush_in(dc_, brush.style == BrushStyle::Solid ? backend_.brushes().Get(brush.color)
                                                             : GetStockObject(NULL_BRUSH));
    ::Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
  }

  void Text(Point at, std::string_view text, const Font& font, const Brush& brush,
            const Rect* clip) override {
    const std::wstring wide = Wide(text);
    Selection font_in(dc_, backend_.fonts().Get(font));
    // Text colour and background mode stay set on the context after the call, which is why both
    // text-drawing methods set them each time instead of relying on what the last call left.
    SetTextColor(dc_, ToColorRef(font.color));
    const bool opaque = brush.style == BrushStyle::Solid;
    SetBkMode(dc_, opaque ? OPAQUE : TRANSPARENT);
    if (opaque) SetBkColor(dc_, ToColorRef(brush.color));
    RECT r{};
    UINT options = 0;
    if (clip) {
      r = {clip->left, clip->top, clip->right, clip->bottom};
      // With a clip rectangle and a solid brush the whole rectangle is filled. Without one, the
      // opaque mode set above paints only the background of the text's own cells.
      options = ETO_CLIPPED | (opaque ? ETO_OPAQUE : 0);
    }
    ExtTextOutW(dc_, at.x, at.y, options, clip ? &r : nullptr, wide.c_str(),
                static_cast<UINT>(wide.size()), nullptr);
  }

  void LayoutText(const Rect& rect, std::string_view text, const Font& font,
                  unsigned flags) override {
    std::wstring wide = Wide(text);
    Selection font_in(dc_, backend_.fonts().Get(font));
    SetTextColor(dc_, ToColorRef(font.color));
    SetBkMode(dc_, TRANSPARENT);
    // The flags reach DrawTextW unchanged, so their bits are read as DT_ values. The length passed
    // counts UTF-16 units after conversion, not bytes of the incoming text.
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    ::DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &r, flags);
  }

  Size TextExtent(std::string_view text, const Font& font) override {
    const std::wstring wide = Wide(text);
    Selection font_in(dc_, backend_.fonts().Get(font));
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    // An empty string measures as zero high, so the font's height is used instead and an empty
    // line still takes up a line's space.
    if (wide.empty()) {
      TEXTMETRICW metrics{};
      GetTextMetricsW(dc_, &metrics);
      size.cy = metrics.tmHeight;
    }
    return {size.cx, size.cy};
  }

  void DrawBitmap(Point at, const Bitmap& bitmap) override {
    if (bitmap.Empty()) return;
    HDC source = ImageDc(bitmap.image());
    BitBlt(dc_, at.x, at.y, bitmap.Width(), bitmap.Height(), source, 0, 0, SRCCOPY);
    // Colours are sampled from the source, not the destination, so neither clipping nor earlier
    // drawing affects them. No transparent colour is given, so every readable pixel counts.
    if (marks_) {
      marks_->push_back(
          MarkPicture(source, bitmap.Width(), bitmap.Height(), {at.x, at.y}, std::nullopt));
    }
  }

  void SetPixel(Point at, Color color) override { ::SetPixel(dc_, at.x, at.y, ToColorRef(color)); }

 private:
  Win32Backend& backend_;
  HDC dc_;
  std::vector<PictureMark>* marks_;
};

// A 32-bit top-down DIB section with a memory device context to draw into it.
class Image : public ImagePeer {
 public:
  // target_ is built from dc_.get(), which works because dc_ is declared first and members are
  // initialised in declaration order.
  Image(Win32Backend& backend, int width, int height)
      : dc_(CreateCompatibleDC(nullptr)), target_(backend, dc_.get()) {
    Resize(width, height);
  }
  ~Image() override {
    // The context's first bitmap goes back in before the members are destroyed, since a bitmap
    // still selected into a context cannot be deleted.
    if (old_) SelectObject(dc_.get(), old_);
  }

  // Replaces the bitmap and drops the old picture; the new one starts white. The device context
  // stays the same, so target_ remains valid. If creation fails, bits_ stays null, Pixel returns
  // black and Assign copies nothing.
  void Resize(int width, int height) override {
    if (old_) SelectObject(dc_.get(), old_);
    old_ = nullptr;
    bitmap_.reset();
    bits_ = nullptr;
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    // A DIB section cannot have a zero side, so the surface is at least one pixel each way while
    // width_ and height_ keep the requested size. Resize(0, 5) makes a 1x5 bitmap but leaves
    // width_ at 0, so no point counts as inside.
    info.bmiHeader.biWidth = std::max(width_, 1);
    // A negative height puts the top row first in memory. Rows of 32-bit pixels need no padding,
    // so pixel (x, y) is at y * width_ + x.
    info.bmiHeader.biHeight = -std::max(height_, 1);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint32_t*>(bits);
    if (bits_) {
      std::fill(bits_, bits_ + static_cast<size_t>(std::max(width_, 1)) * std::max(height_, 1),
                0x00FFFFFFu);
    }
    old_ = SelectObject(dc_.get(), bitmap_.get());
  }

  CanvasTarget& Target() override { return target_; }

  Color Pixel(Point at) const override {
    if (!bits_ || at.x < 0 || at.y < 0 || at.x >= width_ || at.y >= height_) return kBlack;
    // GDI may queue drawing calls, so they must be flushed before the memory is read directly.
    GdiFlush();
    // Pixels are laid out as 0x00RRGGBB, the reverse of a COLORREF: 0x00102030 gives red 0x10,
    // green 0x20, blue 0x30.
    const std::uint32_t p = bits_[static_cast<size_t>(at.y) * width_ + at.x];
    return Rgb((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  }

  void Assign(int width, int height, const std::vector<std::uint32_t>& pixels) override {
    Resize(width, height);
    if (!bits_) return;
    GdiFlush();
    // Surplus input is ignored and missing pixels stay white from Resize: five values for a 4x2
    // image fill the top row and one pixel of the second.
    const size_t count = std::min(pixels.size(), static_cast<size_t>(width_) * height_);
    std::memcpy(bits_, pixels.data(), count * sizeof(std::uint32_t));
  }

  HDC dc() const { return dc_.get(); }

 private:
  UniqueDc dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ old_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  DcTarget target_;
};

}  // namespace

std::unique_ptr<CanvasTarget> MakeDcTarget(Win32Backend& backend, HDC dc,
                                           std::vector<PictureMark>* marks) {
  return std::make_unique<DcTarget>(backend, dc, marks);
}

std::unique_ptr<ImagePeer> MakeImage(Win32Backend& backend, int width, int height) {
  return std::make_unique<Image>(backend, width, height);
}

// Gives null for an image that is not of this file's class. The context still belongs to the image
// and ends with it.
HDC ImageDc(const ImagePeer& image) {
  const auto* own = dynamic_cast<const Image*>(&image);
  return own ? own->dc() : nullptr;
}

// Reads pixels in the source's own coordinates but stores them moved by the drawing position. For
// a 60-pixel-wide picture drawn at x 100, the grid columns 10, 30 and 50 are recorded as 110, 130
// and 150.
PictureMark MarkPicture(HDC source, int width, int height, POINT at,
                        std::optional<COLORREF> transparent) {
  PictureMark mark;
  mark.rect = {at.x, at.y, at.x + width, at.y + height};
  if (width <= 0 || height <= 0) return mark;
  GdiFlush();
  const auto take = [&](int x, int y) {
    const COLORREF color = GetPixel(source, x, y);
    if (color == CLR_INVALID || (transparent && color == *transparent)) return;
    mark.samples.push_back({{at.x + x, at.y + y}, color});
  };
  // Nine points spread over the picture; a picture that is mostly transparent (a thin frame, a
  // small triangle) is searched row by row for its own pixels instead.
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) take(width * (2 * i + 1) / 6, height * (2 * j + 1) / 6);
  // Runs only when the grid found fewer than three usable pixels. The lower limit is tested
  // between rows and the upper one within a row, so one rich row can fill the list to nine. The
  // step is at least one pixel, otherwise a picture narrower than eight would loop forever.
  for (int y = 0; y < height && mark.samples.size() < 3; ++y)
    for (int x = 0; x < width && mark.samples.size() < 9; x += std::max(1, width / 8)) take(x, y);
  return mark;
}

// Pictures are separated by semicolons, each written as left, top, width, height and then its
// samples. A rectangle from (10,20) to (42,36) with one red sample at (15,22) becomes "10,20,32,16
// 15,22,FF0000".
void NotePictures(Win32Peer& peer, const std::vector<PictureMark>& marks) {
  std::wstring text;
  for (const PictureMark& mark : marks) {
    if (!text.empty()) text += L';';
    const RECT& r = mark.rect;
    text += std::to_wstring(r.left) + L',' + std::to_wstring(r.top) + L',' +
            std::to_wstring(r.right - r.left) + L',' + std::to_wstring(r.bottom - r.top);
    for (const auto& [point, color] : mark.samples) {
      wchar_t rgb[8];
      swprintf(rgb, 8, L"%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
      text += L' ' + std::to_wstring(point.x) + L',' + std::to_wstring(point.y) + L',' + rgb;
    }
  }
  peer.pictures = std::move(text);
  // The property holds a bare pointer into peer.pictures, so it must be set again whenever that
  // string changes, and the string must live as long as the property is in use.
  SetPropW(peer.hwnd, kPicturesProperty, const_cast<wchar_t*>(peer.pictures.c_str()));
}

int Win32Backend::LineHeightAt(const Font& font, int dpi) {
  ScreenDc screen;
  Selection font_in(screen.get(), fonts_.GetAt(font, dpi));
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  return metrics.tmHeight;
}

Size Win32Backend::MeasureText(const Font& font, std::string_view text, int wrap_width,
                               unsigned flags) {
  ScreenDc screen;
  Selection font_in(screen.get(), fonts_.Get(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.get(), &metrics);
  if (text.empty()) return {0, metrics.tmHeight};
  std::wstring wide = Wide(text);
  // Wrapping needs both the flag and a positive width; otherwise the text gets a very wide
  // rectangle and breaks only at its own line breaks.
  const bool wrap = wrap_width > 0 && (flags & kTextWordBreak);
  RECT r{0, 0, wrap ? wrap_width : 0x7FFF, 0};
  const UINT format = DT_CALCRECT | DT_EXPANDTABS | (wrap ? DT_WORDBREAK : 0) |
                      ((flags & kTextNoPrefix) ? DT_NOPREFIX : 0);
  ::DrawTextW(screen.get(), wide.c_str(), static_cast<int>(wide.size()), &r, format);
  // DT_CALCRECT draws nothing and resizes the rectangle to fit the text. The result is never lower
  // than one line of the font.
  return {r.right - r.left, std::max<int>(r.bottom - r.top, metrics.tmHeight)};
}

std::unique_ptr<ImagePeer> Win32Backend::CreateImage(int width, int height) {
  return MakeImage(*this, width, height);
}

}  // namespace linnet::kit::win32
