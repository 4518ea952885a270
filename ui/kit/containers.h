// Controls that hold other controls: panels, group boxes, scroll boxes, and page controls with
// their tab sheets.
#pragma once

#include <functional>
#include <string>

#include "ui/kit/control.h"

namespace linnet::kit {

// A panel with optional bevels and a centred caption. Aligned children fill the area inside the
// bevels (one pixel per bevel).
class Panel : public Container {
 public:
  Panel(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::Panel; }
  Size DefaultSize() const override { return {185, 41}; }

  Bevel BevelOuter() const { return bevel_outer_; }
  Bevel BevelInner() const { return bevel_inner_; }
  void SetBevels(Bevel outer, Bevel inner);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment);

 protected:
  Rect AlignArea() const override;

 private:
  Bevel bevel_outer_ = Bevel::Raised;
  Bevel bevel_inner_ = Bevel::None;
  Alignment alignment_ = Alignment::Center;
};

// A frame with a caption; aligned children fill the area below the caption.
class GroupBox : public Container {
 public:
  GroupBox(Container& parent, std::string name) : Container(parent, std::move(name)) {
    set_tab_stop_silently(false);
  }

  ControlKind Kind() const override { return ControlKind::GroupBox; }
  Size DefaultSize() const override { return {185, 105}; }

 protected:
  Rect AlignArea() const override;
};

// A box whose children can be taller than the box: a vertical scroll bar appears when the range
// is higher than the client area. Children keep their unscrolled positions; the scroll position
// moves the client area over them. There is no horizontal scrolling.
class ScrollBox : public Container {
 public:
  ScrollBox(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::ScrollBox; }
  Size DefaultSize() const override { return {185, 41}; }

  BorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(BorderStyle style);  // None or Single (a two-pixel sunken edge)
  int VertRange() const { return range_; }
  // The height of the content: a vertical scroll bar shows only when it is higher than the box.
  // When the bar appears or goes, the client width changes and on_resize fires, so that a
  // window that places the content by the box's width does it again.
  void SetVertRange(int range);
  int ScrollPos() const { return position_; }
  void SetScrollPos(int position);  // kept within 0 .. range - client height
  bool VertScrollBarShown() const;
  // Scrolls so that the whole control inside the box (or as much as fits) is in view.
  void ScrollInView(const Control& control);
  // A control that gets the focus is scrolled into view, so the user sees where typing goes.
  void DescendantFocused(const Control& control) override { ScrollInView(control); }
  Point ClientOrigin() const override;

  // The user scrolled.
  void UserScrolled(int position);

 protected:
  Size NonClientSize() const override;

 private:
  int Frame() const { return border_style_ == BorderStyle::None ? 0 : 2; }
  BorderStyle border_style_ = BorderStyle::None;
  int range_ = 0;
  int position_ = 0;
};

class TabSheet;

// Tabs over pages; exactly the active page shows.
class PageControl : public Container {
 public:
  PageControl(Container& parent, std::string name) : Container(parent, std::move(name)) {}

  ControlKind Kind() const override { return ControlKind::PageControl; }
  bool Focusable() const override { return true; }
  Size DefaultSize() const override { return {289, 193}; }

  int PageCount() const { return static_cast<int>(Children().size()); }
  TabSheet* Page(int index) const;
  int ActivePageIndex() const { return active_; }
  TabSheet* ActivePage() const { return Page(active_); }
  void SetActivePageIndex(int index);  // fires nothing
  void SetActivePage(const TabSheet* page);

  // Before the user's change of page (clear `allow` to refuse) and after it.
  std::function<void(bool& allow)> on_changing;
  std::function<void()> on_change;

  // The user clicked a tab.
  void UserSelectPage(int index);

  // For TabSheet.
  void PagesChanged();
  int IndexOf(const TabSheet* page) const;

 protected:
  Rect AlignArea() const override;
  void ChildAdded(Control&) override { PagesChanged(); }
  void ChildRemoved() override { PagesChanged(); }

 private:
  int active_ = -1;
};

// One page of a page control; its caption is the tab's text.
class TabSheet : public Container {
 public:
  TabSheet(Container& parent, std::string name);

  ControlKind Kind() const override { return ControlKind::TabSheet; }
  bool Showing() const override;
  void SetText(const std::string& text) override;

  PageControl& Pages() const { return *pages_; }
  int PageIndex() const { return pages_->IndexOf(this); }
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool visible);

 private:
  PageControl* pages_;
  bool tab_visible_ = true;
};

}  // namespace linnet::kit
