#include "ui/kit/headless/form_check.h"

#include <algorithm>

#include "ui/kit/button.h"
#include "ui/kit/combo_box.h"
#include "ui/kit/containers.h"
#include "ui/kit/draw_grid.h"
#include "ui/kit/edit.h"
#include "ui/kit/form.h"
#include "ui/kit/headless/metrics.h"
#include "ui/kit/label.h"
#include "ui/kit/list_box.h"
#include "ui/kit/list_view.h"
#include "ui/kit/toolkit.h"
#include "ui/kit/up_down.h"

namespace linnet::kit {
namespace {

// The window class of each kind of control in the Windows backend.
const char* ClassName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Form:
      return "LinnetForm";
    case ControlKind::Button:
    case ControlKind::BitButton:
    case ControlKind::CheckBox:
      return "Button";
    case ControlKind::RadioGroup:
    case ControlKind::GroupBox:
      return "LinnetGroup";
    case ControlKind::Panel:
    case ControlKind::TabSheet:
    case ControlKind::ScrollBox:
      return "LinnetPanel";
    case ControlKind::Label:
    case ControlKind::SystemIcon:
      return "Static";
    case ControlKind::Edit:
    case ControlKind::Memo:
      return "Edit";
    case ControlKind::ComboBox:
      return "ComboBox";
    case ControlKind::ListBox:
      return "ListBox";
    case ControlKind::ListView:
      return "SysListView32";
    case ControlKind::PageControl:
      return "SysTabControl32";
    case ControlKind::DrawGrid:
      return "LinnetGrid";
    case ControlKind::DateTimePicker:
      return "SysDateTimePick32";
    case ControlKind::UpDown:
      return "msctls_updown32";
  }
  return "LinnetPanel";
}

// The control's rectangle on the screen.
Rect ScreenRect(const Control& control) {
  if (!control.parent()) return control.BoundsRect();
  const Point at = control.parent()->ClientToScreen({control.Left(), control.Top()});
  return Rect::FromSize(at.x, at.y, control.Width(), control.Height());
}

// The part of a container in which its children show (inside its frame and scroll bar).
Rect ChildArea(const Container& container) {
  const Point origin = container.ClientToScreen({0, 0});
  const auto* box = dynamic_cast<const ScrollBox*>(&container);
  const int border = container.BorderWidth();
  return Rect::FromSize(origin.x - border, origin.y - border + (box ? box->ScrollPos() : 0),
                        container.ClientWidth() + 2 * border,
                        container.ClientHeight() + 2 * border);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  return r.right > r.left && r.bottom > r.top ? r : Rect{};
}

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

Rect VisiblePart(const Control& control) {
  Rect part = ScreenRect(control);
  for (const Container* c = control.parent(); c && !Empty(part); c = c->parent())
    part = Intersection(part, ChildArea(*c));
  return part;
}

bool Within(const Control* inner, const Control& outer) {
  for (const Control* c = inner; c; c = c->parent())
    if (c == &outer) return true;
  return false;
}

// The deepest control under a screen point: a container's later children lie over the earlier.
const Control* ControlAt(const Container& container, Point p) {
  const auto& children = container.Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Control& child = **it;
    if (!child.Showing() || !Contains(ScreenRect(child), p)) continue;
    if (const auto* inner = dynamic_cast<const Container*>(&child)) {
      if (!Contains(ChildArea(*inner), p)) return &child;
      return ControlAt(*inner, p);
    }
    return &child;
  }
  return &container;
}

bool IsBuddy(const Control& arrows, const Control& edit) {
  const auto* up_down = dynamic_cast<const UpDown*>(&arrows);
  return up_down && up_down->Associate() == &edit;
}

// True when another control lies over the centre of the control's visible part. The grid is
// not covered by an editor placed on one of its cells.
bool Covered(const Control& control, const Form& form, const Rect& visible) {
  if (Empty(visible)) return true;
  const Point centre{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  const Control* hit = ControlAt(form, centre);
  if (Within(hit, control)) return false;
  return !(control.Kind() == ControlKind::DrawGrid && hit->parent() == control.parent());
}

// Room a caption needs beside its text: a push button's frame and a little air on each side,
// a picture's frame, a check box's mark and the gap after it, an edit's sunken frame.
constexpr int kTextMargin = 3;
constexpr int kPictureMargin = 2;
constexpr int kCheckRoom = 18;
constexpr int kClientEdge = 2;

bool Cut(const Control& control) {
  Toolkit& tk = control.toolkit();
  const Font& font = control.GetFont();
  const auto measure = [&](const std::string& text, unsigned flags = 0, int wrap = 0) {
    return tk.backend().MeasureText(font, text, wrap, flags);
  };
  const std::string& text = control.Caption();
  switch (control.Kind()) {
    case ControlKind::Button:
    case ControlKind::BitButton: {
      const Size size = text.empty() ? Size{} : measure(text);
      int width = text.empty() ? 0 : size.width + 2 * kTextMargin;
      int height = size.height;
      if (const auto* bit = dynamic_cast<const BitButton*>(&control);
          bit && !bit->Glyph().Empty()) {
        width += bit->Glyph().Width() + (text.empty() ? 2 * kPictureMargin : 4);
        height = std::max(height, bit->Glyph().Height());
      }
      return width > control.Width() || height + 2 * kPictureMargin > control.Height();
    }
    case ControlKind::CheckBox: {
      const Size need = measure(text);
      return kCheckRoom + need.width > control.Width() || need.height > control.Height();
    }
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      const Size need = measure(text, label.WordWrap() ? kTextWordBreak : 0,
                                label.WordWrap() ? control.Width() : 0);
      return need.width > control.Width() || need.height > control.Height();
    }
    case ControlKind::Edit:
      return measure("").height + 2 * kClientEdge > control.Height();
    case ControlKind::ComboBox:
      return measure(text).width + tk.backend().ScrollBarWidth() + 2 * kTextMargin >
             control.Width();
    case ControlKind::ListBox: {
      for (const std::string& item : static_cast<const ListBox&>(control).Items())
        if (measure(item, kTextNoPrefix).width + 4 + 2 * kClientEdge > control.Width()) return true;
      return false;
    }
    case ControlKind::ListView: {
      // A column narrower than its caption, or columns past the list's edge; a cell wider than
      // its column ends in "..." by design.
      const auto& view = static_cast<const ListView&>(control);
      int total = 0;
      for (const ListColumn& column : view.StoredColumns()) {
        total += column.width;
        if (!column.caption.empty() &&
            measure(column.caption, kTextNoPrefix).width + 12 > column.width) {
          return true;
        }
      }
      return total > control.Width() - 2 * kClientEdge;
    }
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
      return !text.empty() && measure(text).width + 12 > control.Width();
    case ControlKind::Form:
    case ControlKind::Memo:
    case ControlKind::PageControl:
    case ControlKind::TabSheet:
    case ControlKind::ScrollBox:
    case ControlKind::Panel:
    case ControlKind::DrawGrid:
    case ControlKind::DateTimePicker:
    case ControlKind::UpDown:
    case ControlKind::SystemIcon:
    default:
      return false;
  }
}

// A drawn glyph with no pixel of its own: all of it is the transparent colour.
bool Blank(const Control& control) {
  const auto* bit = dynamic_cast<const BitButton*>(&control);
  if (!bit) return false;
  const Bitmap& glyph = bit->Glyph();
  if (glyph.Empty()) return false;
  const Color transparent = glyph.Pixel(0, glyph.Height() - 1);
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      if (glyph.Pixel(x, y) != transparent) return false;
  return true;
}

}  // namespace

std::vector<std::string> InspectForm(const Form& form) {
  const Rect client = ChildArea(form);
  const Control* focused = form.FocusedControl();
  std::vector<std::string> lines;
  for (Control* control : form.AllControls()) {
    if (!control->Showing()) continue;
    const Rect visible = VisiblePart(*control);
    if (Empty(visible) && !Within(focused, *control)) continue;  // scrolled out of sight
    const Rect r = ScreenRect(*control);
    std::string line = "inspect " + form.Name() + " " + control->Name() + " " +
                       ClassName(control->Kind()) + " " + std::to_string(r.left - client.left) +
                       "," + std::to_string(r.top - client.top) + "," + std::to_string(r.Width()) +
                       "," + std::to_string(r.Height());
    if (Covered(*control, form, visible)) line += " covered";
    if (Cut(*control)) line += " cut";
    const auto& siblings = control->parent()->Children();
    const auto self = std::find_if(siblings.begin(), siblings.end(),
                                   [control](const auto& c) { return c.get() == control; });
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      const Control& other = **it;
      if (&other == control || !other.Showing() || Empty(Intersection(r, ScreenRect(other))))
        continue;
      // A control lying over the grid (an editor placed on a cell) is meant to be there, and so
      // are arrows on their edit.
      const bool over_grid = other.Kind() == ControlKind::DrawGrid && it < self;
      const bool grid_under = control->Kind() == ControlKind::DrawGrid && it > self;
      if (over_grid || grid_under || IsBuddy(*control, other) || IsBuddy(other, *control)) continue;
      line += " overlaps=" + other.Name();
    }
    if (Blank(*control)) line += " blank";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace linnet::kit
