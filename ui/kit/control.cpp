#include "ui/kit/control.h"

#include <algorithm>

#include "ui/kit/popup_menu.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

Control::Control(Container& parent, std::string name)
    : toolkit_(&parent.toolkit()),
      parent_(&parent),
      form_(parent.form_),
      root_(parent.root_),
      name_(std::move(name)),
      font_(parent.font_) {
  if (root_) root_->ControlCreated(*this);
}

Control::Control(Toolkit& toolkit, std::string name) : toolkit_(&toolkit), name_(std::move(name)) {}

Control::~Control() {
  toolkit_->hints().ControlDestroyed(*this);
  if (root_ && root_ != this) root_->ControlDestroyed(*this);
  peer_.reset();
}

void Control::SetBounds(int left, int top, int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(Prop::Bounds);
  BoundsChanged(resized);
}

// Unlike SetBounds, this calls no Changed, so this control's new bounds are not pushed to its
// peer; handlers and layout still run.
void Control::StoreBounds(const Rect& bounds) {
  const bool resized = bounds.Width() != width_ || bounds.Height() != height_;
  left_ = bounds.left;
  top_ = bounds.top;
  width_ = std::max(bounds.Width(), 0);
  height_ = std::max(bounds.Height(), 0);
  BoundsChanged(resized);
}

void Control::BoundsChanged(bool resized) {
  if (resized && on_resize) on_resize();
  // While the parent realigns, its own SetBounds calls arrive here and must not start another
  // pass. Otherwise a new layout is needed only if this control is aligned or the parent sizes
  // itself to its children.
  if (parent_ && !parent_->realigning_ && (align_ != Align::None || parent_->auto_size_)) {
    parent_->Realign();
  }
}

void Control::SetAlign(Align align) {
  if (align == align_) return;
  align_ = align;
  if (parent_) parent_->Realign();
}

void Control::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(Prop::Text);
}

bool Control::ShowHint() const {
  // Without a setting of its own, a control follows the nearest ancestor that has one; with none
  // up to the root, hints are off.
  if (show_hint_) return *show_hint_;
  return parent_ ? parent_->ShowHint() : false;
}

void Control::SetFont(const Font& font) {
  // Done before the comparison, so setting a font equal to the current one still ends the
  // inheritance from the parent.
  parent_font_ = false;
  if (font == font_) return;
  font_ = font;
  Changed(Prop::Font);
  FontChanged();
}

void Control::SetParentFont(bool parent_font) {
  parent_font_ = parent_font;
  if (parent_font && parent_ && !(parent_->font_ == font_)) {
    font_ = parent_->font_;
    Changed(Prop::Font);
    FontChanged();
  }
}

void Control::SetColor(Color color) {
  if (color == color_) return;
  color_ = color;
  Changed(Prop::Colour);
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(Prop::Visible);
  // Layout skips hidden children, so showing or hiding one changes the room left for its siblings
  // or the size of an auto-sized parent.
  if (parent_ && (align_ != Align::None || parent_->auto_size_)) parent_->Realign();
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Prop::Enabled);
}

bool Control::Showing() const { return visible_ && parent_ && parent_->Showing(); }

bool Control::Usable() const {
  if (!Showing()) return false;
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::SetFocus() {
  if (!root_) return;
  const bool live = root_->RootShowing() && peer_;
  if (live && !CanFocus()) return;
  // Remembered in any case: a window that is not on the screen yet gives the focus to its active
  // control as soon as it shows.
  root_->SetActiveControl(this);
  if (live) toolkit_->backend().Focus(*this);
}

bool Control::Focused() const { return root_ && root_->RootFocusedControl() == this; }

Point Control::ClientToScreen(Point p) const {
  // Each level adds its client origin, if it is a container, and then its own position. A button
  // at (10, 20) in a scroll box at (100, 50) with a two-pixel frame, scrolled by 30, gives x = 10
  // + 2 + 100 = 112 and y = 20 + (2 - 30) + 50 = 42 before the outer levels are added.
  for (const Control* c = this; c; c = c->parent_) {
    if (const auto* container = dynamic_cast<const Container*>(c)) {
      const Point origin = container->ClientOrigin();
      p.x += origin.x;
      p.y += origin.y;
    }
    p.x += c->left_;
    p.y += c->top_;
  }
  return p;
}

Point Control::ScreenToClient(Point p) const {
  const Point origin = ClientToScreen({0, 0});
  return {p.x - origin.x, p.y - origin.y};
}

void Control::Invalidate() { Changed(Prop::Repaint); }

void Control::Click() {
  if (on_click) on_click();
}

void Control::UserClick() { HandleUserClick(); }

void Control::UserDoubleClick() {
  if (on_dbl_click) on_dbl_click();
}

bool Control::WantsKey(int key, ShiftState shift) const {
  (void)key;
  (void)shift;
  return false;
}

void Control::ScaleFromDesign(const Rect& design, int num, int den) {
  const auto scale = [num, den](int v) { return (v * num + den / 2) / den; };
  const bool placed = align_ == Align::None;
  SetBounds(placed ? scale(design.left) : left_, placed ? scale(design.top) : top_,
            scale(design.Width()), scale(design.Height()));
}

bool Control::UserKeyDown(int key, ShiftState shift) {
  toolkit_->hints().Cancel();
  if (root_ && root_ != this) root_->PreviewKeyDown(key, shift);
  if (key && on_key_down) on_key_down(key, shift);
  if (key) key = HandleOwnKey(key, shift);
  // Enter, Esc and Tab act on the form unless the control uses them itself.
  if (key && root_ && !WantsKey(key, shift) && root_->DialogKey(*this, key, shift)) return true;
  return key == 0;
}

bool Control::UserKeyUp(int key, ShiftState shift) {
  if (root_ && root_ != this) root_->PreviewKeyUp(key, shift);
  if (key && on_key_up) on_key_up(key, shift);
  return key == 0;
}

bool Control::UserKeyPress(char32_t ch) {
  if (root_ && root_ != this) root_->PreviewKeyPress(ch);
  if (ch && on_key_press) on_key_press(ch);
  return ch == 0;
}

void Control::UserMouseDown(MouseButton button, ShiftState shift, Point at) {
  toolkit_->hints().Cancel();
  if (on_mouse_down) on_mouse_down(button, shift, at);
  HandleOwnMouseDown(button, shift, at);
}

void Control::UserMouseMove(ShiftState shift, Point at) {
  toolkit_->hints().MouseMoved(*this, at);
  if (on_mouse_move) on_mouse_move(shift, at);
  HandleOwnMouseMove(shift, at);
}

void Control::UserMouseUp(MouseButton button, ShiftState shift, Point at) {
  if (on_mouse_up) on_mouse_up(button, shift, at);
  HandleOwnMouseUp(button, shift, at);
}

void Control::UserMouseLeave() {
  toolkit_->hints().MouseLeft(*this);
  if (on_mouse_leave) on_mouse_leave();
}

bool Control::UserMouseWheel(ShiftState shift, int delta, Point at) {
  bool handled = false;
  if (on_mouse_wheel) on_mouse_wheel(shift, delta, at, handled);
  if (!handled) handled = HandleOwnWheel(shift, delta);
  return handled;
}

void Control::UserFocused() {
  if (root_) root_->ControlFocused(*this);
}

void Control::UserContextMenu(Point screen) {
  if (popup_menu_) popup_menu_->Popup(screen);
}

void Control::CreatePeers() {
  // The own peer comes before those of the children. An existing peer is kept, so a repeated call
  // only fills in missing ones.
  if (!peer_) peer_ = toolkit_->backend().CreatePeer(*this);
  CreateChildPeers();
}

void Control::Changed(Prop what) {
  if (peer_) toolkit_->backend().Push(*this, what);
}

// ---- Container ----

Container::~Container() { DestroyChildren(); }

void Container::DestroyChildren() {
  // The vector stays consistent while a child's destructor runs: a labelled edit removes its
  // label from here.
  destroying_ = true;
  while (!children_.empty()) {
    std::unique_ptr<Control> child = std::move(children_.back());
    children_.pop_back();
    child.reset();
  }
}

void Container::Adopt(std::unique_ptr<Control> child, const Place& place) {
  Control* raw = child.get();
  children_.push_back(std::move(child));
  const Size size = raw->DefaultSize();
  // The fields are written directly, because SetBounds would push and lay out before the child is
  // ready; BoundsChanged at the end does it once.
  raw->left_ = place.left;
  raw->top_ = place.top;
  // A size of zero or less means the default, so a push button placed with width 0 becomes 75
  // wide.
  raw->width_ = place.width > 0 ? place.width : size.width;
  raw->height_ = place.height > 0 ? place.height : size.height;
  // Align::None leaves an alignment chosen in the child's constructor, such as that of a tab
  // sheet, in place.
  if (place.align != Align::None) raw->align_ = place.align;
  if (peer()) raw->CreatePeers();
  ChildAdded(*raw);
  raw->BoundsChanged(true);
}

void Container::Remove(Control* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // The child leaves the list before it is destroyed, so code run by its destructor finds a list
  // without it.
  std::unique_ptr<Control> owned = std::move(*it);
  children_.erase(it);
  owned.reset();
  // During DestroyChildren the remaining children are about to go too, so neither the notice nor a
  // new layout is wanted.
  if (destroying_) return;
  ChildRemoved();
  Realign();
}

int Container::ClientWidth() const {
  return std::max(Width() - 2 * border_width_ - NonClientSize().width, 0);
}

int Container::ClientHeight() const {
  return std::max(Height() - 2 * border_width_ - NonClientSize().height, 0);
}

void Container::SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
void Container::SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }

void Container::SetClientSize(int width, int height) {
  const Size extra = NonClientSize();
  // The inverse of ClientWidth and ClientHeight: a client width of 100 with a border width of 5
  // and 4 pixels of frame asks for 114.
  SetBounds(Left(), Top(), width + 2 * border_width_ + extra.width,
            height + 2 * border_width_ + extra.height);
}

void Container::SetBorderWidth(int width) {
  if (width == border_width_) return;
  border_width_ = std::max(width, 0);
  Changed(Prop::Bounds);
  Realign();
}

void Container::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  Realign();
}

void Container::Realign() {
  // Both the children's SetBounds and FitToChildren can lead back here, and the flag ends that
  // recursion.
  if (realigning_) return;
  realigning_ = true;
  Rect area = AlignArea();
  // The order of alignments decides who gets the corners; within one alignment the children's
  // order counts. In an area of 200 by 100, a top child 20 high gets the full width, a left child
  // 50 wide then gets (0, 20) with height 80, and a client child gets (50, 20) with 150 by 80.
  for (Align align : {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client}) {
    for (const auto& child : children_) {
      if (child->align_ != align || !child->visible_) continue;
      const int w = child->width_;
      const int h = child->height_;
      switch (align) {
        case Align::Top:
          child->SetBounds(area.left, area.top, area.Width(), h);
          area.top += h;
          break;
        case Align::Bottom:
          child->SetBounds(area.left, area.bottom - h, area.Width(), h);
          area.bottom -= h;
          break;
        case Align::Left:
          child->SetBounds(area.left, area.top, w, area.Height());
          area.left += w;
          break;
        case Align::Right:
          child->SetBounds(area.right - w, area.top, w, area.Height());
          area.right -= w;
          break;
        case Align::Client:
          // The area is not reduced here, so several client children cover the same rectangle, as
          // tab sheets do.
          child->SetBounds(area.left, area.top, area.Width(), area.Height());
          break;
        case Align::None:
          break;
      }
    }
  }
  if (auto_size_) FitToChildren();
  realigning_ = false;
}

void Container::FitToChildren() {
  int width = 0;
  int height = 0;
  for (const auto& child : children_) {
    // Aligned children take their size from the container, so counting them would make the result
    // depend on itself.
    if (!child->visible_ || child->align_ != Align::None) continue;
    width = std::max(width, child->Right());
    height = std::max(height, child->Bottom());
  }
  SetClientSize(width, height);
}

void Container::CollectTabOrder(std::vector<Control*>& out) const {
  for (const auto& child : children_) {
    // A container comes before its own contents. Hidden and disabled controls are listed too, as
    // only Focusable is asked.
    if (child->Focusable()) out.push_back(child.get());
    if (const auto* container = dynamic_cast<const Container*>(child.get())) {
      container->CollectTabOrder(out);
    }
  }
}

void Container::BoundsChanged(bool resized) {
  // The own children are laid out before the parent is told. A mere move needs no layout, since
  // child positions are relative to the container.
  if (resized) Realign();
  Control::BoundsChanged(resized);
}

void Container::FontChanged() {
  for (const auto& child : children_) {
    // A child with its own font stops the change for its whole branch.
    if (!child->parent_font_ || child->font_ == GetFont()) continue;
    // Set directly, because SetFont would clear parent_font_ and cut the child off from later
    // changes.
    child->font_ = GetFont();
    child->Changed(Prop::Font);
    child->FontChanged();
  }
}

void Container::CreateChildPeers() {
  for (const auto& child : children_) child->CreatePeers();
}

}  // namespace linnet::kit
