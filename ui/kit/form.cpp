/*
 * Runs a top-level window's life: showing it, keeping its bounds, moving the focus and growing its
 * design with font and resolution. A modal showing goes from ShowModal through PrepareShowing to
 * the backend's loop, and CheckModalEnd turns a stored modal_result_ into its end; during it,
 * Close only stores that result. Show and Hide work without a loop. SetScaled records the design,
 * and ScaleToFont computes every size from that record. UserMovedOrSized and
 * UserWindowStateChanged only store what the native window has already done.
 */
#include "ui/kit/form.h"

#include <algorithm>
#include <stdexcept>

#include "ui/kit/button.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {
namespace {

// Keeps the message-pump timer running for the time of a modal showing.
class MessagePump {
 public:
  explicit MessagePump(Toolkit& toolkit) : toolkit_(toolkit) { toolkit_.BeginMessagePump(); }
  ~MessagePump() { toolkit_.EndMessagePump(); }
  MessagePump(const MessagePump&) = delete;
  MessagePump& operator=(const MessagePump&) = delete;

 private:
  Toolkit& toolkit_;
};

void Collect(const Container& container, std::vector<Control*>& out) {
  for (const auto& child : container.Children()) {
    // A container goes in before its own children; ScaleToFont relies on this order. The pointers
    // are borrowed from the containers.
    out.push_back(child.get());
    if (const auto* inner = dynamic_cast<const Container*>(child.get())) Collect(*inner, out);
  }
}

}  // namespace

Form::Form(Toolkit& toolkit, std::string name) : Container(toolkit, std::move(name)) {
  form_ = this;
  root_ = this;
  visible_ = false;
  tab_stop_ = false;
  width_ = 320;
  height_ = 240;
  toolkit.AddForm(this);
}

Form::~Form() {
  toolkit().RemoveForm(this);
  // The children go while named_, the focus pointers and the design maps still exist, because
  // ControlDestroyed works on them. Left to the base destructor, this would happen after those
  // members are gone.
  DestroyChildren();
  components_.clear();
}

Size Form::NonClientSize() const { return toolkit().backend().FrameSize(*this); }

Point Form::ClientOrigin() const {
  // The frame's side borders and bottom edge are equally wide; the rest is the caption bar.
  const Size frame = NonClientSize();
  // A frame 16 wide and 39 high has sides of 8, which leaves 39 - 8 = 31 above the client area,
  // before the border width.
  const int side = frame.width / 2;
  return {side + BorderWidth(), frame.height - side + BorderWidth()};
}

void Form::SetBorderStyle(BorderStyle style) {
  if (style == border_style_) return;
  // The client size is read under the old style, as the frame may differ under the new one.
  // Setting it again below lets the outer window change instead of the room for the children.
  const int width = ClientWidth();
  const int height = ClientHeight();
  border_style_ = style;
  Changed(Prop::Style);
  SetClientSize(width, height);
}

void Form::SetBorderIcons(const kit::BorderIcons& icons) {
  border_icons_ = icons;
  Changed(Prop::Style);
}

void Form::SetIcon(int resource, int size) {
  icon_resource_ = resource;
  icon_size_ = size;
  Changed(Prop::Icon);
}

void Form::SetOwnerWindow(WindowHandle owner) {
  if (owner == owner_window_) return;
  owner_window_ = owner;
  Changed(Prop::Style);
}

WindowHandle Form::Handle() {
  CreatePeers();
  return toolkit().backend().Handle(*this);
}

WindowHandle Form::ExistingHandle() const { return peer() ? toolkit().backend().Handle(*this) : 0; }

Rect Form::OwnerBounds() const {
  // This holds for a minimized form as well as a maximized one.
  if (window_state_ != WindowState::Normal) return toolkit().WorkArea();
  return NormalBounds();
}

void Form::SetWindowState(WindowState state) {
  if (state == window_state_) return;
  // Bounds are saved only on leaving Normal, so going from maximized to minimized keeps the
  // rectangle to return to.
  if (window_state_ == WindowState::Normal) normal_bounds_ = BoundsRect();
  const WindowState old = window_state_;
  window_state_ = state;
  if (state == WindowState::Maximized) {
    SetBounds(toolkit().WorkArea().left, toolkit().WorkArea().top, toolkit().WorkArea().Width(),
              toolkit().WorkArea().Height());
  } else if (state == WindowState::Normal && old != WindowState::Normal && normal_bounds_) {
    // Copied first, because the reset ends the life of the stored rectangle.
    const Rect bounds = *normal_bounds_;
    normal_bounds_.reset();
    SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  }
  Changed(Prop::WindowState);
}

Rect Form::NormalBounds() const {
  if (window_state_ != WindowState::Normal && normal_bounds_) return *normal_bounds_;
  return BoundsRect();
}

void Form::SetNormalBounds(const Rect& bounds) {
  if (window_state_ == WindowState::Normal) {
    SetBounds(bounds.left, bounds.top, bounds.Width(), bounds.Height());
  } else {
    // The window stays as it is for now; SetWindowState applies this rectangle on the return to
    // Normal.
    normal_bounds_ = bounds;
    Changed(Prop::WindowState);
  }
}

// The order matters: on_show may move or size the form and enable or disable controls, so the work
// area check and the choice of the active control come after it. An active control that can still
// take the focus is kept; otherwise the first usable tab stop is taken, or none.
void Form::PrepareShowing() {
  CreatePeers();
  visible_ = true;
  Realign();
  if (on_show) on_show();
  KeepInWorkArea();
  if (!active_control_ || !active_control_->CanFocus()) {
    active_control_ = nullptr;
    std::vector<Control*> order;
    CollectTabOrder(order);
    for (Control* c : order) {
      if (c->TabStop() && c->CanFocus()) {
        active_control_ = c;
        break;
      }
    }
  }
}

ModalResult Form::ShowModal() {
  if (modal_state_ == ModalState::Running) {
    throw std::logic_error("form " + Name() + " is already shown modally");
  }
  // Cleared before PrepareShowing, so that a result set by on_show counts for this showing.
  modal_result_ = mrNone;
  modal_state_ = ModalState::Running;
  try {
    PrepareShowing();
    MessagePump pump(toolkit());
    // If on_show already chose a result and the close handlers agree, the loop is never entered.
    if (!CheckModalEnd()) toolkit().backend().RunModal(*this);
  } catch (...) {
    // The state is put back before the exception goes on, otherwise the next ShowModal would
    // report the form as already shown. The pump has ended by then through its destructor.
    modal_state_ = ModalState::None;
    visible_ = false;
    focused_ = nullptr;
    throw;
  }
  modal_state_ = ModalState::None;
  visible_ = false;
  focused_ = nullptr;
  if (on_hide) on_hide();
  return modal_result_;
}

ModalResult Form::ShowModalFor(WindowHandle owner) {
  // Takes note of the present owner before it is replaced, and its destructor puts it back on a
  // return and on an exception alike.
  struct Restore {
    Form& form;
    WindowHandle home;
    ~Restore() { form.SetOwnerWindow(home); }
  } restore{*this, owner_window_};
  if (owner) SetOwnerWindow(owner);
  return ShowModal();
}

bool Form::CheckModalEnd() {
  if (modal_state_ != ModalState::Running || modal_result_ == mrNone) return false;
  bool can_close = true;
  if (on_close_query) on_close_query(can_close);
  if (!can_close) {
    // A refusal clears the result; otherwise the handlers would be asked again after each
    // following event.
    modal_result_ = mrNone;
    return false;
  }
  CloseAction action = CloseAction::Hide;
  if (on_close) on_close(action);
  if (action == CloseAction::None) {
    modal_result_ = mrNone;
    return false;
  }
  // Once Ending is set, later calls return false at the top, so the close handlers are not asked
  // again for this showing.
  modal_state_ = ModalState::Ending;
  return true;
}

void Form::AbandonModal(ModalResult result) {
  if (modal_state_ != ModalState::Running) return;
  modal_result_ = result;
  modal_state_ = ModalState::Ending;
}

void Form::Close() {
  if (modal_state_ == ModalState::Running) {
    // Only a request: on_close_query and on_close run later, from CheckModalEnd, and may still
    // refuse it. The form therefore stays up while the caller finishes.
    modal_result_ = mrCancel;
    return;
  }
  if (!visible_) return;
  bool can_close = true;
  if (on_close_query) on_close_query(can_close);
  if (!can_close) return;
  CloseAction action = CloseAction::Hide;
  if (on_close) on_close(action);
  if (action == CloseAction::Hide) Hide();
}

void Form::Show() {
  if (visible_) return;
  PrepareShowing();
  toolkit().backend().ShowModeless(*this, true);
}

void Form::Hide() {
  // A modal showing is not hidden from here, as it ends through its loop.
  if (!visible_ || modal_state_ != ModalState::None) return;
  visible_ = false;
  focused_ = nullptr;
  toolkit().backend().ShowModeless(*this, false);
  if (on_hide) on_hide();
}

void Form::CentreOver(const Rect& owner) {
  // An owner from 100 to 500 and a width of 200 give a left of (600 - 200) / 2 = 200.
  SetBounds((owner.left + owner.right - Width()) / 2, (owner.top + owner.bottom - Height()) / 2,
            Width(), Height());
}

void Form::KeepInWorkArea() {
  if (window_state_ != WindowState::Normal) return;
  const Rect area = toolkit().WorkArea();
  // An empty area gives nothing to fit into, so the form stays where it is.
  if (area.Width() <= 0 || area.Height() <= 0) return;
  int width = Width();
  int height = Height();
  // A window larger than the screen's free area is made smaller where the user could resize it
  // too; its content then scrolls. A fixed one at least shows its top left (its title bar).
  if (border_style_ == BorderStyle::Sizeable) {
    width = std::min(width, area.Width());
    height = std::min(height, area.Height());
  }
  // The outer max lets the left edge win. In an area from 0 to 1920, a window 800 wide at 1500
  // moves to 1120; a fixed one 2000 wide gets min(..., -80) and then 0.
  const int left = std::max(area.left, std::min(Left(), area.right - width));
  const int top = std::max(area.top, std::min(Top(), area.bottom - height));
  if (left != Left() || top != Top() || width != Width() || height != Height())
    SetBounds(left, top, width, height);
}

void Form::CentreOver(WindowHandle owner) {
  if (const std::optional<Rect> rect = toolkit().OwnerRect(owner)) CentreOver(*rect);
}

Button* Form::DefaultButton() const {
  // If several buttons are marked as default, the first in creation order wins.
  for (Control* c : AllControls()) {
    if (auto* button = dynamic_cast<Button*>(c); button && button->Default()) return button;
  }
  return nullptr;
}

Button* Form::CancelButton() const {
  for (Control* c : AllControls()) {
    if (auto* button = dynamic_cast<Button*>(c); button && button->Cancel()) return button;
  }
  return nullptr;
}

void Form::SelectNext(Control* from, bool forward) {
  std::vector<Control*> order;
  CollectTabOrder(order);
  // The starting control stays in the list even if it is no tab stop itself, since its position
  // decides which control is next.
  std::erase_if(order,
                [from](Control* c) { return c != from && !(c->TabStop() && c->CanFocus()); });
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), from);
  // A control that is not in the order counts as the last one, so going forward begins at the
  // first.
  size_t index = it == order.end() ? order.size() - 1 : static_cast<size_t>(it - order.begin());
  const size_t next =
      forward ? (index + 1) % order.size() : (index + order.size() - 1) % order.size();
  order[next]->SetFocus();
}

Control* Form::FindControl(const std::string& name) const {
  for (Control* c : named_) {
    if (c->Name() == name) return c;
  }
  return nullptr;
}

Component* Form::FindComponent(const std::string& name) const {
  for (const auto& component : components_) {
    if (component->Name() == name) return component.get();
  }
  return nullptr;
}

std::vector<Control*> Form::AllControls() const {
  std::vector<Control*> out;
  Collect(*this, out);
  return out;
}

void Form::UserActivated() {
  if (on_activate) on_activate();
}

void Form::UserClose() { Close(); }

bool Form::UserCopyData(WindowHandle sender, std::uintptr_t kind, std::string_view bytes) {
  return on_copy_data && on_copy_data(sender, kind, bytes);
}

bool Form::UserCanResize(int& width, int& height) {
  bool resize = true;
  if (on_can_resize) on_can_resize(width, height, resize);
  return resize;
}

void Form::UserMovedOrSized(const Rect& bounds) { StoreBounds(bounds); }

void Form::UserWindowStateChanged(WindowState state) {
  if (state == window_state_) return;
  // Follows the same rule for the saved bounds as SetWindowState, but sets no bounds and reports
  // no change, as the native window has already switched.
  if (window_state_ == WindowState::Normal) normal_bounds_ = BoundsRect();
  if (state == WindowState::Normal) normal_bounds_.reset();
  window_state_ = state;
}

void Form::NoteFocus(Control* control) {
  if (control == focused_) return;
  Control* old = focused_;
  // Both pointers are set before any handler runs, so handlers see the new focus and a repeated
  // note of the same control returns at the top. Containers hear of it from the innermost
  // outwards, then come on_exit and on_enter.
  focused_ = control;
  active_control_ = control;
  if (control) {
    for (Container* c = control->parent(); c; c = c->parent()) c->DescendantFocused(*control);
  }
  if (old && old->on_exit) old->on_exit();
  if (control && control->on_enter) control->on_enter();
}

void Form::SetScaled(bool scaled) {
  // The old record is dropped first, so switching scaling on again takes the present layout as the
  // design, and switching it off leaves the sizes as they are.
  design_bounds_.clear();
  design_borders_.clear();
  design_font_.reset();
  if (!scaled) return;
  // Must be set before ScaleToFont, because DesignRatio measures against it.
  design_font_ = GetFont();
  design_client_ = {ClientWidth(), ClientHeight()};
  design_borders_[this] = BorderWidth();
  for (Control* c : AllControls()) {
    design_bounds_[c] = c->BoundsRect();
    if (auto* container = dynamic_cast<Container*>(c))
      design_borders_[c] = container->BorderWidth();
  }
  // At another resolution than the design's the font is already larger than the design's text.
  ScaleToFont();
  LayOutForFont();
}

void Form::FontChanged() {
  Container::FontChanged();
  if (design_font_) {
    ScaleToFont();
    LayOutForFont();
  }
}

int Form::Dpi() const { return toolkit().backend().Dpi(); }

std::pair<int, int> Form::DesignRatio() const {
  Backend& backend = toolkit().backend();
  const int num = backend.MeasureText(GetFont(), "", 0, 0).height;
  // Without a design font both heights come from the same font, which leaves only the resolution
  // in the ratio.
  const int den = backend.LineHeightAt(design_font_ ? *design_font_ : GetFont(), kDesignDpi);
  return {num, den};
}

int Form::Px(int design) const {
  const auto [num, den] = DesignRatio();
  if (num <= 0 || den <= 0) return design;
  // Half the divisor, with the sign of the length, turns the truncating division into rounding to
  // the nearest. At a ratio of 20 to 13, 100 gives 2006 / 13 = 154 and -100 gives -154.
  return (design * num + (design >= 0 ? den / 2 : -den / 2)) / den;
}

std::optional<Rect> Form::DesignBounds(const Control& control) const {
  const auto it = design_bounds_.find(&control);
  if (it == design_bounds_.end()) return std::nullopt;
  return it->second;
}

void Form::MoveInDesign(Control& control, int left, int top) {
  auto it = design_bounds_.find(&control);
  if (it == design_bounds_.end()) {
    // Not scaled (yet): where it stands now is the design.
    if (!design_font_) control.SetBounds(left, top, control.Width(), control.Height());
    return;
  }
  // Only the place in the design changes. The design's size stays for later scaling, and the
  // control keeps its present size, which may follow its font.
  it->second = Rect::FromSize(left, top, it->second.Width(), it->second.Height());
  control.SetBounds(Px(left), Px(top), control.Width(), control.Height());
}

void Form::UserDpiChanged(const std::optional<Rect>& suggested) {
  // The controls take their new metrics before the form scales, because some of them, such as
  // Edit, compute their height from the font while scaling.
  for (Control* c : AllControls()) c->FontMetricsChanged();
  FontMetricsChanged();  // a scaled form grows its design and lays itself out (FontChanged)
  if (suggested) SetBounds(suggested->left, suggested->top, Width(), Height());
}

void Form::ScaleToFont() {
  const auto [num, den] = DesignRatio();
  if (num <= 0 || den <= 0) return;
  const auto scale = [num, den](int v) { return (v * num + den / 2) / den; };
  // try_emplace leaves a recorded value alone, so each scaling starts from the design and rounding
  // errors do not add up over several font changes.
  SetBorderWidth(scale(design_borders_.try_emplace(this, BorderWidth()).first->second));
  // Parents before children; a control made after the design counts as designed as it is.
  for (Control* c : AllControls()) {
    if (auto* container = dynamic_cast<Container*>(c)) {
      const int border = design_borders_.try_emplace(c, container->BorderWidth()).first->second;
      container->SetBorderWidth(scale(border));
    }
    const Rect design = design_bounds_.try_emplace(c, c->BoundsRect()).first->second;
    c->ScaleFromDesign(design, num, den);
  }
  // A second pass, once every control has its place: a LabeledEdit can only now put its label
  // above itself, as the label was scaled as a control of its own.
  for (Control* c : AllControls()) c->DesignScaled();
  if (!AutoSize()) {
    // Grown, but never beyond the screen's free area: what does not fit then scrolls.
    const Rect area = toolkit().WorkArea();
    const Size frame = NonClientSize();
    int width = scale(design_client_.width);
    int height = scale(design_client_.height);
    if (area.Width() > 0 && area.Height() > 0) {
      // The limit is for the client area, so the frame and the border on both sides come off: 1920
      // - 16 - 2 * 4 = 1896.
      width = std::min(width, area.Width() - frame.width - 2 * BorderWidth());
      height = std::min(height, area.Height() - frame.height - 2 * BorderWidth());
    }
    SetClientSize(width, height);
  }
}

// Drops every pointer and map key the form holds for this control. A new member that stores
// controls must be cleared here too, or it would dangle.
void Form::ControlDestroyed(Control& control) {
  if (active_control_ == &control) active_control_ = nullptr;
  if (focused_ == &control) focused_ = nullptr;
  std::erase(named_, &control);
  design_bounds_.erase(&control);
  design_borders_.erase(&control);
}

void Form::PreviewKeyDown(int& key, ShiftState shift) {
  if (KeyPreview() && on_key_down) on_key_down(key, shift);
}

void Form::PreviewKeyUp(int& key, ShiftState shift) {
  if (KeyPreview() && on_key_up) on_key_up(key, shift);
}

void Form::PreviewKeyPress(char32_t& ch) {
  if (KeyPreview() && on_key_press) on_key_press(ch);
}

bool Form::DialogKey(Control& from, int key, ShiftState shift) {
  // With Alt or Ctrl held, none of the dialog keys apply and the key is reported as not handled.
  if ((shift & (kAlt | kCtrl)) != 0) return false;
  if (key == kKeyTab) {
    SelectNext(&from, (shift & kShift) == 0);
    // Tab counts as handled even when SelectNext found no control to go to.
    return true;
  }
  Button* target = nullptr;
  if (key == kKeyReturn) {
    // Enter clicks the focused button, else the default one.
    target = dynamic_cast<Button*>(&from);
    if (!target) target = DefaultButton();
  } else if (key == kKeyEscape) {
    target = CancelButton();
  }
  // A focused button that is not usable does not hand Enter on to the default button; the key then
  // stays unhandled.
  if (!target || !target->Usable()) return false;
  target->Click();
  return true;
}

}  // namespace linnet::kit
