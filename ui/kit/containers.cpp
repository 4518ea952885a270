/*
 * Works out where containers place their aligned children, and keeps the scroll position and the
 * active page valid. Changes that alter the client area call Realign after the new state is
 * stored, because AlignArea and the client size are computed from that state. A tab sheet reports
 * caption and tab changes to its page control, which settles the active index and announces the
 * change.
 */
#include "ui/kit/containers.h"

#include <algorithm>
#include <stdexcept>

#include "ui/kit/toolkit.h"

namespace linnet::kit {

Panel::Panel(Container& parent, std::string name) : Container(parent, std::move(name)) {
  set_tab_stop_silently(false);
}

void Panel::SetBevels(Bevel outer, Bevel inner) {
  bevel_outer_ = outer;
  bevel_inner_ = inner;
  Changed(Prop::Style);
  Realign();
}

void Panel::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Changed(Prop::Style);
}

Rect Panel::AlignArea() const {
  // Each bevel present counts as 1. With one bevel, a client area of 185 by 41 gives {1, 1, 184,
  // 40}.
  const int inset = (bevel_outer_ != Bevel::None) + (bevel_inner_ != Bevel::None);
  return {inset, inset, ClientWidth() - inset, ClientHeight() - inset};
}

Rect GroupBox::AlignArea() const {
  // Measuring a fixed "0" gives the line height of the font even when the caption is empty.
  const int caption = toolkit().TextExtent(GetFont(), "0").height;
  return {1, caption + 1, ClientWidth() - 1, ClientHeight() - 1};
}

ScrollBox::ScrollBox(Container& parent, std::string name) : Container(parent, std::move(name)) {
  set_tab_stop_silently(false);
}

void ScrollBox::SetBorderStyle(BorderStyle style) {
  border_style_ = style == BorderStyle::None ? BorderStyle::None : BorderStyle::Single;
  Changed(Prop::Style);
  Realign();
}

bool ScrollBox::VertScrollBarShown() const {
  // Starts from the outer height because NonClientSize itself asks this method for the bar's
  // width. With height 100, a single frame and no border width, a range of 96 shows no bar and 97
  // does.
  return range_ > Height() - 2 * Frame() - 2 * BorderWidth();
}

Size ScrollBox::NonClientSize() const {
  const int bar = VertScrollBarShown() ? toolkit().backend().ScrollBarWidth() : 0;
  return {2 * Frame() + bar, 2 * Frame()};
}

Point ScrollBox::ClientOrigin() const {
  return {Frame() + BorderWidth(), Frame() + BorderWidth() - position_};
}

void ScrollBox::SetVertRange(int range) {
  range = std::max(range, 0);
  if (range == range_) return;
  // Must be read before range_ changes, or the comparison below could not notice the bar appearing
  // or going.
  const bool had_bar = VertScrollBarShown();
  range_ = range;
  // A shorter range pulls the position back: with client height 100, a range cut from 500 to 200
  // moves position 300 to 100.
  position_ = std::clamp(position_, 0, std::max(range_ - ClientHeight(), 0));
  Changed(Prop::Scroll);
  if (had_bar == VertScrollBarShown()) return;
  // The client area is narrower or wider now: what is placed by the box's width is placed anew.
  Realign();
  if (on_resize) on_resize();
}

void ScrollBox::SetScrollPos(int position) {
  position = std::clamp(position, 0, std::max(range_ - ClientHeight(), 0));
  if (position == position_) return;
  position_ = position;
  Changed(Prop::Scroll);
}

void ScrollBox::ScrollInView(const Control& control) {
  if (!control.parent()) return;
  // Its top in the box's unscrolled client area (it may sit on a panel inside the box).
  const int top = control.parent()->ClientToScreen({control.Left(), control.Top()}).y -
                  ClientToScreen({0, 0}).y;
  const int bottom = top + control.Height();
  // Bottom first, then top, so a control taller than the box ends with its top in view. With
  // client height 100 and position 0, a control at 150 with height 120 first asks for 170, then
  // for 150.
  if (bottom > position_ + ClientHeight()) SetScrollPos(bottom - ClientHeight());
  if (top < position_) SetScrollPos(top);
}

void ScrollBox::UserScrolled(int position) {
  // Records the position without Changed, unlike SetScrollPos.
  position_ = std::clamp(position, 0, std::max(range_ - ClientHeight(), 0));
}

TabSheet* PageControl::Page(int index) const {
  if (index < 0 || index >= PageCount()) return nullptr;
  // The cast relies on every child of a page control being a TabSheet.
  return static_cast<TabSheet*>(Children()[index].get());
}

int PageControl::IndexOf(const TabSheet* page) const {
  for (int i = 0; i < PageCount(); ++i) {
    if (Children()[i].get() == page) return i;
  }
  return -1;
}

void PageControl::SetActivePageIndex(int index) {
  if (index < -1 || index >= PageCount()) index = -1;
  if (index == active_) return;
  active_ = index;
  Changed(Prop::Pages);
}

// A null page or one from another page control gives index -1, which leaves no page active.
void PageControl::SetActivePage(const TabSheet* page) { SetActivePageIndex(IndexOf(page)); }

void PageControl::UserSelectPage(int index) {
  if (index < 0 || index >= PageCount() || index == active_) return;
  bool allow = true;
  // The old page is still the active one while this handler runs.
  if (on_changing) on_changing(allow);
  if (!allow) {
    Changed(Prop::Pages);  // the native tabs go back to the page that stays
    return;
  }
  active_ = index;
  Changed(Prop::Pages);
  if (on_change) on_change();
}

void PageControl::PagesChanged() {
  // The first page added becomes active. When the last page goes, the next line turns 0 back into
  // -1.
  if (active_ < 0 && PageCount() > 0) active_ = 0;
  if (active_ >= PageCount()) active_ = PageCount() - 1;
  Changed(Prop::Pages);
}

Rect PageControl::AlignArea() const { return toolkit().backend().PageArea(*this); }

TabSheet::TabSheet(Container& parent, std::string name) : Container(parent, std::move(name)) {
  // Set before the calls below, since Showing and SetText use pages_ without a null check.
  pages_ = dynamic_cast<PageControl*>(&parent);
  if (!pages_) throw std::logic_error("tab sheet " + Name() + " must be put on a page control");
  set_tab_stop_silently(false);
  SetAlign(Align::Client);
}

bool TabSheet::Showing() const {
  return Visible() && pages_->ActivePage() == this && pages_->Showing();
}

void TabSheet::SetText(const std::string& text) {
  Control::SetText(text);
  pages_->PagesChanged();
}

void TabSheet::SetTabVisible(bool visible) {
  tab_visible_ = visible;
  pages_->PagesChanged();
}

}  // namespace linnet::kit
