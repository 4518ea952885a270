// The base of every control, and of every control that holds others (Container).
//
// A control keeps its whole state (position, text, font, flags) itself and tells the backend of
// each change (Backend::Push). Events are std::function members, fired the same way whichever
// backend runs: the backends report what the user did through the User... entry points below
// and nothing else, so the dispatch path (key preview, dialog keys, focus, modal results) is
// one piece of shared code.
//
// Ownership: a container owns its children; a form owns everything on it. Controls are created
// only through Container::Add.
//
// A control knows no kind of control but containers: what it needs of the form it sits on (its
// name, focus, key preview, the dialog keys, a button's modal result) it asks of the top
// container through the virtual hooks of Container, which Form answers.
//
// Programmatic changes fire the events the windows' descriptions expect of the platform's
// controls: setting an edit's text fires on_change, setting a check box fires on_click; setting a
// list's selection or a page fires nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/backend.h"
#include "ui/kit/font.h"
#include "ui/kit/hint.h"
#include "ui/kit/types.h"

namespace linnet::kit {

class Container;
class Form;
class PopupMenu;
class Toolkit;

// Where a new control goes. A width or height of 0 takes the control's default size.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  Align align = Align::None;
};

class Control : public HintTarget {
 public:
  Control(Container& parent, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  virtual ControlKind Kind() const = 0;

  Toolkit& toolkit() const { return *toolkit_; }
  Container* parent() const { return parent_; }
  Form* form() const { return form_; }
  const std::string& Name() const { return name_; }

  // Position and size in the parent's client coordinates (a form: the screen, outer size).
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Right() const { return left_ + width_; }
  int Bottom() const { return top_ + height_; }
  Rect BoundsRect() const { return Rect::FromSize(left_, top_, width_, height_); }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const override { return width_; }
  int ClientHeight() const override { return height_; }
  Align GetAlign() const { return align_; }
  void SetAlign(Align align);

  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // The control's text: a caption, an edit's contents.
  const std::string& Caption() const { return text_; }
  void SetCaption(const std::string& text) { SetText(text); }
  const std::string& Text() const { return text_; }
  virtual void SetText(const std::string& text);

  // "short|long": the short part is shown in the hint window, the long part becomes the
  // application's current hint.
  const std::string& Hint() const override { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const override;  // own setting, else the parent's, else false
  void SetShowHint(bool show) { show_hint_ = show; }

  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  bool ParentFont() const { return parent_font_; }
  void SetParentFont(bool parent_font);
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  Cursor GetCursor() const { return cursor_; }
  void SetCursor(Cursor cursor) { cursor_ = cursor; }

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // Visible with every parent up to a showing form (a page only while it is the active one).
  virtual bool Showing() const;
  // Showing and enabled up to the form: the user can reach it.
  bool Usable() const;

  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool tab_stop) { tab_stop_ = tab_stop; }
  // Controls that can hold the keyboard focus at all (not labels, panels...).
  virtual bool Focusable() const { return false; }
  bool CanFocus() const { return Focusable() && Usable(); }
  void SetFocus();
  bool Focused() const;

  PopupMenu* GetPopupMenu() const { return popup_menu_; }
  void SetPopupMenu(PopupMenu* menu) { popup_menu_ = menu; }

  Point ClientToScreen(Point p) const override;
  Point ScreenToClient(Point p) const;
  // Asks the backend to repaint (owner-drawn controls).
  void Invalidate();

  // Acts as a click by the user would, without the pointer: fires on_click (a button first
  // sets its form's modal result).
  virtual void Click();

  // Events.
  std::function<void()> on_click;
  std::function<void()> on_dbl_click;
  std::function<void()> on_enter;
  std::function<void()> on_exit;
  std::function<void()> on_resize;
  std::function<void(int& key, ShiftState shift)> on_key_down;
  std::function<void(int& key, ShiftState shift)> on_key_up;
  std::function<void(char32_t& ch)> on_key_press;
  std::function<void(MouseButton button, ShiftState shift, Point at)> on_mouse_down;
  std::function<void(MouseButton button, ShiftState shift, Point at)> on_mouse_up;
  std::function<void(ShiftState shift, Point at)> on_mouse_move;
  std::function<void()> on_mouse_leave;
  std::function<void(ShiftState shift, int delta, Point at, bool& handled)> on_mouse_wheel;

  // ---- Entry points for the backends: the user acted on this control. ----
  // Native clicks (a button pressed, a panel clicked).
  void UserClick();
  void UserDoubleClick();
  // A key went down while this control had the focus. Runs the form's key preview, the
  // control's handler, its own key handling and the form's dialog keys (Enter, Esc, Tab).
  // True when the key was consumed and the native control must not see it.
  bool UserKeyDown(int key, ShiftState shift);
  bool UserKeyUp(int key, ShiftState shift);
  // A character; true when consumed.
  bool UserKeyPress(char32_t ch);
  void UserMouseDown(MouseButton button, ShiftState shift, Point at);
  void UserMouseMove(ShiftState shift, Point at);
  void UserMouseUp(MouseButton button, ShiftState shift, Point at);
  void UserMouseLeave();
  // True when handled (the native control must not scroll by itself).
  bool UserMouseWheel(ShiftState shift, int delta, Point at);
  // The control received the keyboard focus.
  void UserFocused();
  // The user asked for the context menu at a screen point.
  void UserContextMenu(Point screen);
  // The window system fixed the control's size (a combo box's height follows its font).
  void UserResized(int width, int height) {
    StoreBounds(Rect::FromSize(left_, top_, width, height));
  }

  // ---- For the backends and the layout. ----
  Peer* peer() const { return peer_.get(); }
  void CreatePeers();
  virtual Size DefaultSize() const { return {100, 25}; }
  // Keys the control handles itself, so that the form does not treat them as dialog keys.
  virtual bool WantsKey(int key, ShiftState shift) const;
  // A scaled form gives each control its design bounds grown by num / den (Form::SetScaled);
  // a control whose size follows its font or its text keeps that size.
  virtual void ScaleFromDesign(const Rect& design, int num, int den);
  // After every control of the form was scaled: a control that places another (an edit its
  // label) does it now, from its own new place.
  virtual void DesignScaled() {}
  // The display resolution changed: the native control takes its font anew, and what follows
  // the font (a label's size, an edit's height) is measured again.
  void FontMetricsChanged() {
    Changed(Prop::Font);
    FontChanged();
  }

 protected:
  // Tells the backend that a property changed (nothing before the peer exists).
  void Changed(Prop what);
  // The control's own reaction to keys and the pointer (after the event handlers).
  virtual int HandleOwnKey(int key, ShiftState shift) {
    (void)shift;
    return key;
  }
  virtual void HandleOwnMouseDown(MouseButton, ShiftState, Point) {}
  virtual void HandleOwnMouseMove(ShiftState, Point) {}
  virtual void HandleOwnMouseUp(MouseButton, ShiftState, Point) {}
  virtual bool HandleOwnWheel(ShiftState, int delta) {
    (void)delta;
    return false;
  }
  // A native click: a plain control fires on_click; a check box toggles first.
  virtual void HandleUserClick() { Click(); }
  virtual void BoundsChanged(bool resized);
  virtual void FontChanged() {}
  virtual void CreateChildPeers() {}
  // The constructor of a form, which has no parent.
  Control(Toolkit& toolkit, std::string name);
  // The container at the top (the form), which answers what a control asks of its form.
  Container* root() const { return root_; }
  void set_color_silently(Color color) { color_ = color; }
  void set_tab_stop_silently(bool tab_stop) { tab_stop_ = tab_stop; }
  // Takes a text the native control already shows (the user typed it).
  void StoreText(const std::string& text) { text_ = text; }
  // Takes bounds the window system already has (the user moved or sized a window).
  void StoreBounds(const Rect& bounds);

 private:
  friend class Container;
  friend class Form;

  Toolkit* toolkit_;
  Container* parent_ = nullptr;
  Form* form_ = nullptr;
  Container* root_ = nullptr;
  std::string name_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  Align align_ = Align::None;
  int tag_ = 0;
  std::string text_;
  std::string hint_;
  std::optional<bool> show_hint_;
  Font font_;
  bool parent_font_ = true;
  Color color_ = kColorBtnFace;
  Cursor cursor_ = Cursor::Default;
  bool visible_ = true;
  bool enabled_ = true;
  bool tab_stop_ = true;
  PopupMenu* popup_menu_ = nullptr;
  std::unique_ptr<Peer> peer_;
};

// A control that holds other controls. Children sit in its client area; with a border width
// the client area starts that many pixels inside the control on every side.
class Container : public Control {
 public:
  Container(Container& parent, std::string name) : Control(parent, std::move(name)) {}
  ~Container() override;

  // Creates a child control of type T on this container and returns it (owned here).
  template <typename T, typename... Args>
  T* Add(std::string name, const Place& place = {}, Args&&... args) {
    auto child = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
    T* raw = child.get();
    Adopt(std::move(child), place);
    return raw;
  }
  // Destroys a child (and everything on it).
  void Remove(Control* child);
  const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientWidth(int width);
  void SetClientHeight(int height);
  void SetClientSize(int width, int height);
  int BorderWidth() const { return border_width_; }
  void SetBorderWidth(int width);
  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

  // Where the client area's (0, 0) lies in this control's own coordinates (a form: from the
  // window's top-left corner; a scroll box: moved by its scroll position).
  virtual Point ClientOrigin() const { return {border_width_, border_width_}; }
  // Places the aligned children again and, with auto size, fits this container to them.
  void Realign();
  // Children in tab order (creation order), recursing into containers.
  void CollectTabOrder(std::vector<Control*>& out) const;

  // ---- What a control asks of the form it sits on; Form answers, a container on no form
  // answers nothing. ----
  virtual void ControlCreated(Control& control) { (void)control; }
  virtual void ControlDestroyed(Control& control) { (void)control; }
  virtual bool RootShowing() const { return false; }
  // The control takes the focus when the window shows (or has taken it).
  virtual void SetActiveControl(Control* control) { (void)control; }
  virtual const Control* RootFocusedControl() const { return nullptr; }
  virtual void ControlFocused(Control& control) { (void)control; }
  // Key preview: the form sees every key before the control.
  virtual void PreviewKeyDown(int& key, ShiftState shift) { (void)key, (void)shift; }
  virtual void PreviewKeyUp(int& key, ShiftState shift) { (void)key, (void)shift; }
  virtual void PreviewKeyPress(char32_t& ch) { (void)ch; }
  // Enter, Esc and Tab that the control did not use; true when they acted.
  virtual bool DialogKey(Control& from, int key, ShiftState shift) {
    (void)from, (void)key, (void)shift;
    return false;
  }
  // A button with a modal result was clicked.
  virtual void ButtonChoseResult(ModalResult result) { (void)result; }
  // A control somewhere inside this container received the keyboard focus.
  virtual void DescendantFocused(const Control& control) { (void)control; }

 protected:
  // The part of the client area that aligned children fill (bevels and frames taken off).
  virtual Rect AlignArea() const { return {0, 0, ClientWidth(), ClientHeight()}; }
  // Space taken outside the client area besides the border width (frames, scroll bars).
  virtual Size NonClientSize() const { return {}; }
  void BoundsChanged(bool resized) override;
  void FontChanged() override;
  void CreateChildPeers() override;
  void DestroyChildren();
  virtual void ChildAdded(Control& child) { (void)child; }
  virtual void ChildRemoved() {}

 private:
  friend class Control;
  friend class Form;
  Container(Toolkit& toolkit, std::string name) : Control(toolkit, std::move(name)) {}
  void Adopt(std::unique_ptr<Control> child, const Place& place);
  void FitToChildren();

  std::vector<std::unique_ptr<Control>> children_;
  bool destroying_ = false;
  int border_width_ = 0;
  bool auto_size_ = false;
  bool realigning_ = false;
};

}  // namespace linnet::kit
