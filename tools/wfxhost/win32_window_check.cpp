// The check of a window as a user sees it: which controls show, where, whether another window
// lies over them, whether their texts fit, whether they overlap a sibling, and whether the
// pictures they drew reached the screen. Everything is read from the real windows: positions
// and the window under a point from the window manager, text sizes from the controls' fonts,
// pictures from the window's pixels.
#include <windows.h>
// The common-controls header needs the base definitions first.
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "base/text.h"
#include "base/utf.h"
#include "tools/wfxhost/win32_windows.h"
#include "ui/kit/check/window_rules.h"

namespace wfxhost {
namespace {

namespace rules = linnet::kit::window_check;

std::u16string Wide(const std::string& text) { return linnet::Utf8ToUtf16(text); }

const char16_t* PropertyText(HWND window, const wchar_t* property) {
  return static_cast<const char16_t*>(GetPropW(window, property));
}

// The children of a window from the bottom of the z-order up: the order the plugin created
// them in, each control lying over the ones before it.
std::vector<HWND> ChildrenBottomUp(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  std::reverse(children.begin(), children.end());
  return children;
}

// The plugin's controls among the visible descendants, parents before children.
void CollectControls(HWND parent, std::vector<HWND>& out) {
  for (HWND child : ChildrenBottomUp(parent)) {
    if (!IsWindowVisible(child)) continue;
    if (!NameOf(child).empty()) out.push_back(child);
    CollectControls(child, out);
  }
}

RECT ScreenRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

RECT ClientScreenRect(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool Intersect(const RECT& a, const RECT& b, RECT* out = nullptr) {
  RECT r{};
  const bool overlap = IntersectRect(&r, &a, &b) != FALSE;
  if (out) *out = overlap ? r : RECT{};
  return overlap;
}

// The part of a control that its parents do not clip away (screen coordinates); empty when it
// is scrolled or pushed out of sight.
RECT VisiblePart(HWND control, HWND form) {
  RECT part = ScreenRect(control);
  for (HWND parent = GetParent(control); parent; parent = GetParent(parent)) {
    if (!Intersect(part, ClientScreenRect(parent), &part)) return {};
    if (parent == form) break;
  }
  return part;
}

// The deepest window of the form under a screen point, as the window manager finds it.
HWND WindowAt(HWND form, POINT screen) {
  HWND window = form;
  for (;;) {
    POINT p = screen;
    ScreenToClient(window, &p);
    HWND child = ChildWindowFromPointEx(window, p, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!child || child == window) return window;
    window = child;
  }
}

bool IsBuddy(HWND arrows, HWND edit) {
  return ClassOf(arrows) == "msctls_updown32" &&
         reinterpret_cast<HWND>(SendMessageW(arrows, UDM_GETBUDDY, 0, 0)) == edit;
}

// True when another window lies over the centre of the control's visible part. The grid is
// not covered by an editor placed on one of its cells.
bool Covered(HWND control, HWND form, const RECT& visible) {
  if (IsRectEmpty(&visible)) return true;
  const POINT centre{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  HWND hit = WindowAt(form, centre);
  if (hit == control || IsChild(control, hit)) return false;
  return !rules::CoverMeant(ClassOf(control) == "LinnetGrid", GetParent(hit) == GetParent(control));
}

// Text measured in the control's own font.
class TextMeter {
 public:
  explicit TextMeter(HWND window) : window_(window), dc_(GetDC(window)) {
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    old_ = SelectObject(dc_, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  }
  ~TextMeter() {
    SelectObject(dc_, old_);
    ReleaseDC(window_, dc_);
  }
  TextMeter(const TextMeter&) = delete;
  TextMeter& operator=(const TextMeter&) = delete;

  SIZE Measure(const std::u16string& text, UINT flags, int wrap_width = 0) const {
    RECT r{0, 0, wrap_width > 0 ? wrap_width : 0x7FFF, 0};
    DrawTextW(dc_, reinterpret_cast<const wchar_t*>(text.c_str()), static_cast<int>(text.size()),
              &r, flags | DT_CALCRECT);
    return {r.right - r.left, r.bottom - r.top};
  }
  int LineHeight() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
  }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ old_;
};

std::u16string TextOf(HWND window) { return Wide(WindowText(window)); }

SIZE ClientSize(HWND window) {
  RECT r{};
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

// A list view's columns as the check's rules read them.
bool ListViewCut(HWND list) {
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  const int count = header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  std::vector<rules::ListColumnLook> columns;
  for (int c = 0; c < count; ++c) {
    wchar_t text[260] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = 260;
    SendMessageW(list, LVM_GETCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    const int need = text[0] ? static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0,
                                                             reinterpret_cast<LPARAM>(text)))
                             : 0;
    columns.push_back({.caption_width = need,
                       .width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0))});
  }
  return rules::ListViewCut(columns, ClientSize(list).cx);
}

// A picture a window drew, as its pictures property tells.
struct Picture {
  RECT rect{};
  std::vector<std::pair<POINT, COLORREF>> samples;
};

std::vector<Picture> PicturesOf(HWND window) {
  std::vector<Picture> pictures;
  const char16_t* text = PropertyText(window, L"LinnetPictures");
  if (!text) return pictures;
  for (const std::string& entry : linnet::Split(linnet::Utf16ToUtf8(text), ";")) {
    const std::vector<std::string> words = linnet::Split(entry, " ");
    if (words.empty() || words[0].empty()) continue;
    const std::vector<std::string> box = linnet::Split(words[0], ",");
    if (box.size() != 4) continue;
    Picture picture;
    const int left = std::stoi(box[0]);
    const int top = std::stoi(box[1]);
    picture.rect = {left, top, left + std::stoi(box[2]), top + std::stoi(box[3])};
    for (size_t i = 1; i < words.size(); ++i) {
      const std::vector<std::string> sample = linnet::Split(words[i], ",");
      if (sample.size() != 3) continue;
      const unsigned long rgb = std::stoul(sample[2], nullptr, 16);
      picture.samples.push_back({{std::stoi(sample[0]), std::stoi(sample[1])},
                                 RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)});
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

rules::Extent ExtentOf(SIZE size) { return {size.cx, size.cy}; }

bool Cut(HWND window, const std::string& cls, const std::vector<Picture>& pictures) {
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  const SIZE client = ClientSize(window);
  const TextMeter meter(window);
  const std::u16string text = TextOf(window);
  if (cls == "button") {
    const LONG kind = style & BS_TYPEMASK;
    const SIZE size = meter.Measure(text, DT_SINGLELINE);
    if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_RADIOBUTTON ||
        kind == BS_AUTORADIOBUTTON) {
      return rules::CheckBoxCut(ExtentOf(size), ExtentOf(client));
    }
    std::vector<rules::Extent> drawn;
    for (const Picture& picture : pictures)
      drawn.push_back(
          {picture.rect.right - picture.rect.left, picture.rect.bottom - picture.rect.top});
    return rules::PushButtonCut(!text.empty(), ExtentOf(size), drawn, ExtentOf(client));
  }
  if (cls == "static") {
    // A static that does not wrap still starts a new line at each line break.
    const bool unwrapped = (style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP;
    const UINT flags = (unwrapped ? 0 : DT_WORDBREAK) | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
    return rules::LabelCut(ExtentOf(meter.Measure(text, flags, unwrapped ? 0 : client.cx)),
                           ExtentOf(client));
  }
  if (cls == "edit") {
    return (style & ES_MULTILINE) == 0 && rules::EditCut(meter.LineHeight(), client.cy);
  }
  if (cls == "combobox") {
    return rules::ComboBoxCut(meter.Measure(text, DT_SINGLELINE).cx, GetSystemMetrics(SM_CXVSCROLL),
                              client.cx);
  }
  if (cls == "listbox") {
    const int count = static_cast<int>(SendMessageW(window, LB_GETCOUNT, 0, 0));
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
      const int length = static_cast<int>(SendMessageW(window, LB_GETTEXTLEN, i, 0));
      std::u16string item(static_cast<size_t>(std::max(length, 0)) + 1, u'\0');
      SendMessageW(window, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
      item.resize(static_cast<size_t>(std::max(length, 0)));
      widths.push_back(meter.Measure(item, DT_SINGLELINE | DT_NOPREFIX).cx);
    }
    return rules::ListBoxCut(widths, client.cx);
  }
  if (cls == "syslistview32") return ListViewCut(window);
  if (cls == "linnetgroup") {
    return rules::GroupCut(text.empty() ? 0 : meter.Measure(text, DT_SINGLELINE).cx, client.cx);
  }
  return false;
}

// A picture that did not reach the screen: fewer than half of its own pixels show where the
// window drew it (samples out of sight are not counted).
bool Blank(HWND window, const std::vector<Picture>& pictures, const WindowPixels& pixels,
           const RECT& visible) {
  for (const Picture& picture : pictures) {
    int seen = 0;
    int shown = 0;
    for (const auto& [point, color] : picture.samples) {
      POINT screen = point;
      ClientToScreen(window, &screen);
      if (!PtInRect(&visible, screen)) continue;
      COLORREF actual = 0;
      if (!pixels.At(screen, actual)) continue;
      ++seen;
      if (actual == color) ++shown;
    }
    if (picture.samples.empty() || (seen > 0 && 2 * shown < seen)) return true;
  }
  return false;
}

// What a hint window shows in its client area, against its background (the colour of its
// first pixel): nothing at all (blank), or text that reaches its right or bottom edge, where
// the rest of a line or the bottom of the last one is cut off.
struct HintLook {
  bool blank = true;
  bool cut = false;
};

HintLook LookAtHint(HWND hint) {
  HintLook look;
  const WindowPixels pixels = CaptureWindow(hint);
  const RECT client = ClientScreenRect(hint);
  COLORREF background = 0;
  if (!pixels.At({client.left, client.top}, background)) return look;
  for (LONG y = client.top; y < client.bottom; ++y) {
    for (LONG x = client.left; x < client.right; ++x) {
      COLORREF color = 0;
      if (!pixels.At({x, y}, color) || color == background) continue;
      look.blank = false;
      if (x == client.right - 1 || y == client.bottom - 1) look.cut = true;
    }
  }
  return look;
}

// The plugin's hint windows (class "LinnetHint") shown over the form, by its thread.
std::vector<HWND> HintsOver(HWND form) {
  std::vector<HWND> hints;
  const DWORD thread = GetWindowThreadProcessId(form, nullptr);
  for (HWND w = GetWindow(form, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == thread &&
        ClassOf(w) == "LinnetHint" && Intersect(ScreenRect(w), ScreenRect(form)))
      hints.push_back(w);
  }
  return hints;
}

}  // namespace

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
  const char16_t* name = PropertyText(window, L"LinnetName");
  return name ? linnet::Utf16ToUtf8(name) : std::string();
}

HWND FindNamed(HWND window, const std::string& name) {
  std::vector<HWND> controls;
  CollectControls(window, controls);
  for (HWND control : controls)
    if (NameOf(control) == name) return control;
  return nullptr;
}

bool WindowPixels::At(POINT screen, COLORREF& color) const {
  const int x = screen.x - bounds.left;
  const int y = screen.y - bounds.top;
  if (x < 0 || y < 0 || x >= width || y >= height) return false;
  const std::uint32_t p = rgb[static_cast<size_t>(y) * width + x];
  color = RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
  return true;
}

WindowPixels CaptureWindow(HWND window) {
  WindowPixels pixels;
  pixels.bounds = ScreenRect(window);
  pixels.width = pixels.bounds.right - pixels.bounds.left;
  pixels.height = pixels.bounds.bottom - pixels.bounds.top;
  if (pixels.width <= 0 || pixels.height <= 0) return pixels;
  // Paint the window and its controls now, then copy them from the window's own device context:
  // under Wine the screen shows a window's new pixels only once the window system has flushed
  // them, which has not happened yet right after the repaint (and never for a window the
  // virtual screen has not mapped); the window's context holds them at once.
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_FRAME);
  HDC source = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(source);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = pixels.width;
  info.bmiHeader.biHeight = -pixels.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, pixels.width, pixels.height, source, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* words = static_cast<const std::uint32_t*>(bits);
  if (words) pixels.rgb.assign(words, words + static_cast<size_t>(pixels.width) * pixels.height);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, source);
  return pixels;
}

WindowPixels CaptureScene(HWND window) {
  WindowPixels scene = CaptureWindow(window);
  if (scene.rgb.empty()) return scene;
  // The windows over it from the bottom up, so that the topmost is pasted last.
  std::vector<HWND> over;
  const DWORD thread = GetWindowThreadProcessId(window, nullptr);
  for (HWND w = GetWindow(window, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    if (IsWindowVisible(w) && GetWindowThreadProcessId(w, nullptr) == thread) over.push_back(w);
  }
  for (HWND w : over) {
    const WindowPixels top = CaptureWindow(w);
    if (top.rgb.empty()) continue;
    for (int y = 0; y < top.height; ++y) {
      for (int x = 0; x < top.width; ++x) {
        const int sx = top.bounds.left + x - scene.bounds.left;
        const int sy = top.bounds.top + y - scene.bounds.top;
        if (sx < 0 || sy < 0 || sx >= scene.width || sy >= scene.height) continue;
        scene.rgb[static_cast<size_t>(sy) * scene.width + sx] =
            top.rgb[static_cast<size_t>(y) * top.width + x];
      }
    }
  }
  return scene;
}

void SavePicture(const WindowPixels& pixels, const std::string& file) {
  if (pixels.width <= 0 || pixels.height <= 0 || pixels.rgb.empty()) return;
  const DWORD stride = (static_cast<DWORD>(pixels.width) * 3 + 3) & ~3u;
  std::vector<unsigned char> rows(stride * static_cast<size_t>(pixels.height), 0);
  for (int y = 0; y < pixels.height; ++y) {
    // BMP rows go bottom up.
    unsigned char* row = rows.data() + stride * static_cast<size_t>(pixels.height - 1 - y);
    for (int x = 0; x < pixels.width; ++x) {
      const std::uint32_t p = pixels.rgb[static_cast<size_t>(y) * pixels.width + x];
      row[3 * x] = p & 0xFF;
      row[3 * x + 1] = (p >> 8) & 0xFF;
      row[3 * x + 2] = (p >> 16) & 0xFF;
    }
  }
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(header);
  header.biWidth = pixels.width;
  header.biHeight = pixels.height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  BITMAPFILEHEADER file_header{};
  file_header.bfType = 0x4D42;
  file_header.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file_header.bfSize = file_header.bfOffBits + static_cast<DWORD>(rows.size());
  const std::u16string wide = linnet::Utf8ToUtf16(file);
  HANDLE out = CreateFileW(reinterpret_cast<const wchar_t*>(wide.c_str()), GENERIC_WRITE, 0,
                           nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(out, &file_header, sizeof file_header, &written, nullptr);
  WriteFile(out, &header, sizeof header, &written, nullptr);
  WriteFile(out, rows.data(), static_cast<DWORD>(rows.size()), &written, nullptr);
  CloseHandle(out);
}

std::vector<std::string> InspectWindow(HWND form, const std::string& form_name) {
  const WindowPixels pixels = CaptureWindow(form);
  std::vector<HWND> controls;
  CollectControls(form, controls);
  HWND focus = GetFocus();
  POINT origin{0, 0};
  ClientToScreen(form, &origin);
  std::vector<std::string> lines;
  for (HWND control : controls) {
    const RECT visible = VisiblePart(control, form);
    const bool focused = focus == control || IsChild(control, focus);
    if (IsRectEmpty(&visible) && !focused) continue;  // scrolled out of sight
    const RECT r = ScreenRect(control);
    const std::string cls = ClassOf(control);
    const std::string lower = linnet::AsciiLower(cls);
    const std::vector<Picture> pictures = PicturesOf(control);
    rules::ControlLook look{.left = r.left - origin.x,
                            .top = r.top - origin.y,
                            .width = r.right - r.left,
                            .height = r.bottom - r.top,
                            .covered = Covered(control, form, visible),
                            .cut = Cut(control, lower, pictures),
                            .overlaps = {},
                            .blank = false};
    // The siblings it intersects, but for the overlaps that are meant.
    HWND parent = GetParent(control);
    const std::vector<HWND> siblings = ChildrenBottomUp(parent);
    const auto below = std::find(siblings.begin(), siblings.end(), control);
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      HWND other = *it;
      if (other == control || !IsWindowVisible(other) || NameOf(other).empty()) continue;
      if (!Intersect(r, ScreenRect(other))) continue;
      if (rules::OverlapMeant(cls == "LinnetGrid", ClassOf(other) == "LinnetGrid", it < below,
                              IsBuddy(control, other) || IsBuddy(other, control)))
        continue;
      look.overlaps.push_back(NameOf(other));
    }
    look.blank = Blank(control, pictures, pixels, visible);
    std::string line = rules::InspectLine(form_name, NameOf(control), cls, look);
    // A date picker whose check box is cleared shows no date: what the dialog set, as seen.
    if (lower == "sysdatetimepick32") {
      SYSTEMTIME shown{};
      if (SendMessageW(control, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&shown)) == GDT_NONE)
        line += " nodate";
    }
    lines.push_back(line);
  }
  // A hint the plugin shows over the form: where it lies, whether its text fits, and whether
  // it shows anything.
  for (HWND hint : HintsOver(form)) {
    const RECT r = ScreenRect(hint);
    const HintLook seen = LookAtHint(hint);
    lines.push_back(rules::InspectLine(form_name, "hint", "LinnetHint",
                                       {.left = r.left - origin.x,
                                        .top = r.top - origin.y,
                                        .width = r.right - r.left,
                                        .height = r.bottom - r.top,
                                        .covered = false,
                                        .cut = seen.cut,
                                        .overlaps = {},
                                        .blank = seen.blank}));
  }
  return lines;
}

}  // namespace wfxhost
