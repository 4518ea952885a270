/*
 * Turns the widget tree of a form into report lines, one for each control that shows and is in
 * sight or holds the focus. For each control the code works out a screen rectangle, clips it by
 * the containers above it, and then tests for cover, cut content, overlapping siblings and an
 * empty glyph. Geometry is done in screen coordinates, and the result is made relative to the
 * form's client area only at the end. The measuring happens here, while the verdicts on what
 * counts as cut or as a meant overlap come from window_check. Nothing is kept between calls.
 */
#include "ui/kit/headless/form_check.h"

#include <algorithm>

#include "ui/kit/button.h"
#include "ui/kit/check/window_rules.h"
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
  // There is no default case, so a compiler that checks switches can point out a kind added
  // without a class.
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
  // A control without a parent has bounds that need no mapping. For others Left and Top count from
  // the parent's client origin, so the parent has to map them.
  if (!control.parent()) return control.BoundsRect();
  const Point at = control.parent()->ClientToScreen({control.Left(), control.Top()});
  return Rect::FromSize(at.x, at.y, control.Width(), control.Height());
}

// The part of a container in which its children show (inside its frame and scroll bar).
Rect ChildArea(const Container& container) {
  // The mapped origin moves with the scrolling, so ScrollPos is added back to get an area that
  // stays put while the children move. With origin (50,-10), border 2, scroll position 30 and a
  // client size of 200 by 100, the area starts at (48,18) and measures 204 by 104.
  const Point origin = container.ClientToScreen({0, 0});
  const auto* box = dynamic_cast<const ScrollBox*>(&container);
  const int border = container.BorderWidth();
  return Rect::FromSize(origin.x - border, origin.y - border + (box ? box->ScrollPos() : 0),
                        container.ClientWidth() + 2 * border,
                        container.ClientHeight() + 2 * border);
}

// Rectangles that only touch do not intersect: spans 0..10 and 10..20 give left 10 and right 10,
// which yields the default Rect instead of a degenerate one.
Rect Intersection(const Rect& a, const Rect& b) {
  const Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
               std::min(a.bottom, b.bottom)};
  return r.right > r.left && r.bottom > r.top ? r : Rect{};
}

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// The right and bottom edges are outside, so a point on the border between two adjacent controls
// belongs to one of them only.
bool Contains(const Rect& r, Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Clips by each ancestor in turn up to the form, because a panel inside a scroll box can be cut by
// either. It stops early once nothing is left.
Rect VisiblePart(const Control& control) {
  Rect part = ScreenRect(control);
  for (const Container* c = control.parent(); c && !Empty(part); c = c->parent())
    part = Intersection(part, ChildArea(*c));
  return part;
}

// A control counts as within itself. A null inner gives false, which InspectForm relies on when no
// control has the focus.
bool Within(const Control* inner, const Control& outer) {
  for (const Control* c = inner; c; c = c->parent())
    if (c == &outer) return true;
  return false;
}

// The deepest control under a screen point: a container's later children lie over the earlier.
const Control* ControlAt(const Container& container, Point p) {
  const auto& children = container.Children();
  // The walk runs backwards so that the topmost child is met first. That child decides the result,
  // and siblings beneath it are not tried.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    const Control& child = **it;
    if (!child.Showing() || !Contains(ScreenRect(child), p)) continue;
    if (const auto* inner = dynamic_cast<const Container*>(&child)) {
      // A point on the container's frame or scroll bar hits the container itself, since its
      // children cannot show there.
      if (!Contains(ChildArea(*inner), p)) return &child;
      return ControlAt(*inner, p);
    }
    return &child;
  }
  return &container;
}

// The arguments are not interchangeable: the first must be the up-down. A caller that does not
// know which is which asks both ways round.
bool IsBuddy(const Control& arrows, const Control& edit) {
  const auto* up_down = dynamic_cast<const UpDown*>(&arrows);
  return up_down && up_down->Associate() == &edit;
}

// True when another control lies over the centre of the control's visible part. The grid is
// not covered by an editor placed on one of its cells.
bool Covered(const Control& control, const Form& form, const Rect& visible) {
  // Nothing visible counts as covered. InspectForm gets here with an empty part only for a control
  // that holds the focus while scrolled out of sight.
  if (Empty(visible)) return true;
  // Only this one point is tested, so a neighbour lying over a corner is not cover. A visible part
  // of 10..30 by 20..40 is tested at (20,30).
  const Point centre{(visible.left + visible.right) / 2, (visible.top + visible.bottom) / 2};
  const Control* hit = ControlAt(form, centre);
  // Hitting the control or something inside it means it is on top; a panel is not covered by its
  // own children.
  if (Within(hit, control)) return false;
  return !window_check::CoverMeant(control.Kind() == ControlKind::DrawGrid,
                                   hit->parent() == control.parent());
}

// An edit's, a list box's and a list view's sunken frame.
constexpr int kClientEdge = 2;

// Measures the content with the control's own font and lets the rule for its kind decide whether
// it fits. The static casts below depend on Kind() matching the real class.
bool Cut(const Control& control) {
  namespace rules = window_check;
  Toolkit& tk = control.toolkit();
  const Font& font = control.GetFont();
  const auto measure = [&](const std::string& text, unsigned flags = 0, int wrap = 0) {
    const Size size = tk.backend().MeasureText(font, text, wrap, flags);
    return rules::Extent{size.width, size.height};
  };
  const rules::Extent client{control.Width(), control.Height()};
  const std::string& text = control.Caption();
  switch (control.Kind()) {
    case ControlKind::Button:
    case ControlKind::BitButton: {
      std::vector<rules::Extent> pictures;
      if (const auto* bit = dynamic_cast<const BitButton*>(&control);
          bit && !bit->Glyph().Empty()) {
        pictures.push_back({bit->Glyph().Width(), bit->Glyph().Height()});
      }
      // An empty caption is passed as a zero extent and is not measured, so it adds no text height
      // to a button that has only a picture.
      return rules::PushButtonCut(!text.empty(), text.empty() ? rules::Extent{} : measure(text),
                                  pictures, client);
    }
    case ControlKind::CheckBox:
      return rules::CheckBoxCut(measure(text), client);
    case ControlKind::Label: {
      const auto& label = static_cast<const Label&>(control);
      // A wrapping label is measured at its own width, so text that is too long shows up as extra
      // height; without wrapping it shows up as extra width.
      return rules::LabelCut(measure(text, label.WordWrap() ? kTextWordBreak : 0,
                                     label.WordWrap() ? control.Width() : 0),
                             client);
    }
    case ControlKind::Edit:
      // Only the line height matters, hence the empty string. A height of 21 leaves 21 - 2 * 2 =
      // 17 for the line.
      return rules::EditCut(measure("").height, control.Height() - 2 * kClientEdge);
    case ControlKind::ComboBox:
      return rules::ComboBoxCut(measure(text).width, tk.backend().ScrollBarWidth(),
                                control.Width());
    case ControlKind::ListBox: {
      std::vector<int> widths;
      // Items are measured with kTextNoPrefix, unlike captions, because they are data and not
      // labels with an access key.
      for (const std::string& item : static_cast<const ListBox&>(control).Items())
        widths.push_back(measure(item, kTextNoPrefix).width);
      return rules::ListBoxCut(widths, control.Width() - 2 * kClientEdge);
    }
    case ControlKind::ListView: {
      std::vector<rules::ListColumnLook> columns;
      for (const ListColumn& column : static_cast<const ListView&>(control).StoredColumns()) {
        columns.push_back({.caption_width = column.caption.empty()
                                                ? 0
                                                : measure(column.caption, kTextNoPrefix).width,
                           .width = column.width});
      }
      return rules::ListViewCut(columns, control.Width() - 2 * kClientEdge);
    }
    case ControlKind::GroupBox:
    case ControlKind::RadioGroup:
      return rules::GroupCut(text.empty() ? 0 : measure(text).width, control.Width());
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
    // A kind without a rule is reported as not cut, and so is a new kind until it gets a case
    // above.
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
  // The bottom left pixel defines the transparent colour, so a glyph filled with any single colour
  // is blank.
  const Color transparent = glyph.Pixel(0, glyph.Height() - 1);
  for (int y = 0; y < glyph.Height(); ++y)
    for (int x = 0; x < glyph.Width(); ++x)
      if (glyph.Pixel(x, y) != transparent) return false;
  return true;
}

}  // namespace

std::vector<std::string> InspectForm(const Form& form) {
  // This area includes the form's border, so a control at Left 0 in a form with border width 1 is
  // reported at 1.
  const Rect client = ChildArea(form);
  const Control* focused = form.FocusedControl();
  std::vector<std::string> lines;
  for (Control* control : form.AllControls()) {
    if (!control->Showing()) continue;
    const Rect visible = VisiblePart(*control);
    // A control that holds the focus, directly or in a child, is kept even when out of sight.
    if (Empty(visible) && !Within(focused, *control)) continue;  // scrolled out of sight
    const Rect r = ScreenRect(*control);
    window_check::ControlLook look{.left = r.left - client.left,
                                   .top = r.top - client.top,
                                   .width = r.Width(),
                                   .height = r.Height(),
                                   .covered = Covered(*control, form, visible),
                                   .cut = Cut(*control),
                                   .overlaps = {},
                                   .blank = false};
    const auto& siblings = control->parent()->Children();
    // The position among the siblings gives the stacking order: a sibling before this one lies
    // beneath it.
    const auto self = std::find_if(siblings.begin(), siblings.end(),
                                   [control](const auto& c) { return c.get() == control; });
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      const Control& other = **it;
      // The full rectangles are compared, not the visible parts, so an overlap is found even where
      // a container clips it.
      if (&other == control || !other.Showing() || Empty(Intersection(r, ScreenRect(other))))
        continue;
      if (window_check::OverlapMeant(control->Kind() == ControlKind::DrawGrid,
                                     other.Kind() == ControlKind::DrawGrid, it < self,
                                     IsBuddy(*control, other) || IsBuddy(other, *control)))
        continue;
      look.overlaps.push_back(other.Name());
    }
    look.blank = Blank(*control);
    lines.push_back(
        window_check::InspectLine(form.Name(), control->Name(), ClassName(control->Kind()), look));
  }
  return lines;
}

}  // namespace linnet::kit
