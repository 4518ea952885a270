// A top-level window: the plugin's dialogs and windows derive from Form and create their controls
// in their constructors.
//
// Geometry: Left/Top/Width/Height are the outer window in screen coordinates; the client area
// (ClientWidth/ClientHeight, where children sit) excludes the frame and the border width.
// Showing modally returns the modal result; a button with a modal result ends the showing when
// clicked, Enter clicks the default button and Esc the cancel button, and with key preview the
// form's key handler sees every key before the focused control does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/kit/component.h"
#include "ui/kit/control.h"
#include "ui/kit/toolkit.h"

namespace linnet::kit {

class Button;

enum class CloseAction { None, Hide };

struct BorderIcons {
  bool system_menu = true;
  bool minimize = true;
  bool maximize = true;
};

class Form : public Container, public TopLevelWindow {
 public:
  Form(Toolkit& toolkit, std::string name);
  ~Form() override;

  ControlKind Kind() const override { return ControlKind::Form; }

  BorderStyle GetBorderStyle() const { return border_style_; }
  void SetBorderStyle(BorderStyle style);
  const kit::BorderIcons& GetBorderIcons() const { return border_icons_; }
  void SetBorderIcons(const kit::BorderIcons& icons);
  bool KeyPreview() const { return key_preview_; }
  void SetKeyPreview(bool preview) { key_preview_ = preview; }
  bool DoubleBuffered() const { return double_buffered_; }
  void SetDoubleBuffered(bool on) { double_buffered_ = on; }
  // The window icon: an icon resource of the module at a size (placeholder until the module
  // carries its resources).
  int IconResource() const { return icon_resource_; }
  int IconSize() const { return icon_size_; }
  void SetIcon(int resource, int size);

  // The window the form belongs to (the host's main window): it stays below the form and is
  // disabled while the form is shown modally.
  WindowHandle OwnerWindow() const { return owner_window_; }
  void SetOwnerWindow(WindowHandle owner);
  // The native window (created on first use).
  WindowHandle Handle();
  WindowHandle ExistingHandle() const override;
  Rect OwnerBounds() const override;

  WindowState GetWindowState() const { return window_state_; }
  void SetWindowState(WindowState state);
  // The rectangle the window has when shown normally (also while maximized).
  Rect NormalBounds() const;
  void SetNormalBounds(const Rect& bounds);

  // Modal showing.
  ModalResult ShowModal();
  // ShowModal as a window of `owner` (when given, so that it stays above the window that asks),
  // belonging to its own owner again however the showing ends.
  ModalResult ShowModalFor(WindowHandle owner);
  ModalResult GetModalResult() const { return modal_result_; }
  void SetModalResult(ModalResult result) { modal_result_ = result; }
  bool ModalRunning() const { return modal_state_ == ModalState::Running; }
  bool IsShowing() const { return Visible(); }
  bool Showing() const override { return Visible(); }
  // Closes the form: a modal showing ends with Cancel, a modeless window hides.
  void Close();
  void Show();
  void Hide();

  // Places the form in the middle of a rectangle, or of the owner rectangle of a window (nothing
  // happens when that is unknown): left = (left + right - width) / 2, top likewise.
  void CentreOver(const Rect& owner);
  void CentreOver(WindowHandle owner);

  Control* ActiveControl() const { return active_control_; }
  Control* FocusedControl() const { return focused_; }
  Button* DefaultButton() const;
  Button* CancelButton() const;
  // Moves the focus to the next (or previous) control in tab order.
  void SelectNext(Control* from, bool forward);
  Control* FindControl(const std::string& name) const;
  // Every control on the form, parents before children, in creation order.
  std::vector<Control*> AllControls() const;

  // Creates a menu or common dialog owned by the form.
  template <typename T>
  T* AddComponent(std::string name) {
    auto component = std::make_unique<T>(*this, toolkit().backend(), std::move(name));
    T* raw = component.get();
    components_.push_back(std::move(component));
    return raw;
  }
  Component* FindComponent(const std::string& name) const;

  // The text a description of the form gives as its message (the message box's text).
  virtual std::string MessageText() const { return {}; }

  // A scaled form keeps its design at any font: when its font's text height differs from the
  // font it had when scaling was switched on, every control's place and size are the design's
  // grown by the ratio of the two heights (as the platform's forms scale for a larger font);
  // a control whose size follows its font or text keeps that size (Control::ScaleFromDesign).
  // Switch it on at the end of construction, when every control stands where the design has it.
  //
  // The design is drawn in pixels of a 96-DPI display: at another resolution (144 DPI at a scale
  // of 150 %) the font's text is higher by the same ratio, and the design grows with it.
  void SetScaled(bool scaled);
  bool Scaled() const { return design_font_.has_value(); }
  // A length of the design (pixels at 96 DPI and the design's font) as it is at the font and the
  // resolution the form has now: for windows that place some controls by their own rules. An
  // unscaled form grows its lengths with the resolution only.
  int Px(int design) const;
  // Where the design put a control of a scaled form (pixels at 96 DPI and the design's font).
  std::optional<Rect> DesignBounds(const Control& control) const;
  // Moves a control of a scaled form to another place of the design (and there at once).
  void MoveInDesign(Control& control, int left, int top);
  // The display's resolution, in dots per inch.
  int Dpi() const;

  std::function<void()> on_show;
  std::function<void()> on_hide;
  std::function<void()> on_activate;
  std::function<void(bool& can_close)> on_close_query;
  std::function<void(CloseAction& action)> on_close;
  // A window message the widget layer does not handle itself (Windows only; e.g. a WM_COPYDATA
  // reply of the host). Return true when handled, with the message's result.
  std::function<bool(unsigned message, std::uintptr_t wparam, std::intptr_t lparam,
                     std::intptr_t& result)>
      on_window_message;
  // A copy-data message another window sent to this form (the host's replies): the sender, the
  // data kind and the bytes. Return true when handled.
  std::function<bool(WindowHandle sender, std::uintptr_t kind, std::string_view bytes)>
      on_copy_data;
  // The user resizes the window to an outer size; clearing `resize` refuses it.
  std::function<void(int& width, int& height, bool& resize)> on_can_resize;

  // ---- Entry points for the backends. ----
  void UserActivated();
  void UserClose();  // the system close button or Alt+F4
  // A copy-data message arrived (WM_COPYDATA on Windows; tests call it directly). True when
  // on_copy_data handled it.
  bool UserCopyData(WindowHandle sender, std::uintptr_t kind, std::string_view bytes);
  // The user moved or sized the window (outer bounds, screen coordinates). UserCanResize asks
  // on_can_resize first.
  bool UserCanResize(int& width, int& height);
  void UserMovedOrSized(const Rect& bounds);
  void UserWindowStateChanged(WindowState state);
  // The window reached a monitor of another resolution (the backend's fonts already follow it):
  // every control takes its font anew, a scaled form grows its design to the new resolution and
  // lays itself out (LayOutForFont), and the window moves to `suggested` (outer bounds) keeping
  // the size its own layout gave it.
  void UserDpiChanged(const std::optional<Rect>& suggested);
  // Called by the modal loop after each event: when a modal result is set, asks
  // on_close_query and on_close and ends the showing. True when the showing ended.
  bool CheckModalEnd();
  // Ends a modal showing without asking the form (nothing can answer it any more).
  void AbandonModal(ModalResult result);

  // The focus moved to a control (or away from all: nullptr).
  void NoteFocus(Control* control);
  Point ClientOrigin() const override;

 protected:
  Size NonClientSize() const override;
  void FontChanged() override;
  // A scaled form's own rules after its design was grown for a font or a resolution (nothing
  // while the form is still being made: scaling is switched on at the end of construction).
  virtual void LayOutForFont() {}
  // What the controls ask of their form.
  void ControlCreated(Control& control) override { named_.push_back(&control); }
  void ControlDestroyed(Control& control) override;
  bool RootShowing() const override { return IsShowing(); }
  void SetActiveControl(Control* control) override { active_control_ = control; }
  const Control* RootFocusedControl() const override { return focused_; }
  void ControlFocused(Control& control) override { NoteFocus(&control); }
  void PreviewKeyDown(int& key, ShiftState shift) override;
  void PreviewKeyUp(int& key, ShiftState shift) override;
  void PreviewKeyPress(char32_t& ch) override;
  bool DialogKey(Control& from, int key, ShiftState shift) override;
  void ButtonChoseResult(ModalResult result) override { SetModalResult(result); }

 private:
  enum class ModalState { None, Running, Ending };
  void PrepareShowing();
  // Moves the window into the screen's free area (and a resizable one larger than it smaller).
  void KeepInWorkArea();
  void ScaleToFont();
  // The form's font's line height now, and the design font's at the design's resolution.
  std::pair<int, int> DesignRatio() const;

  BorderStyle border_style_ = BorderStyle::Sizeable;
  kit::BorderIcons border_icons_;
  bool key_preview_ = false;
  bool double_buffered_ = false;
  int icon_resource_ = 0;
  int icon_size_ = 0;
  WindowHandle owner_window_ = 0;
  WindowState window_state_ = WindowState::Normal;
  std::optional<Rect> normal_bounds_;  // while maximized or minimized
  ModalResult modal_result_ = mrNone;
  ModalState modal_state_ = ModalState::None;
  Control* active_control_ = nullptr;
  Control* focused_ = nullptr;
  std::vector<Control*> named_;
  std::vector<std::unique_ptr<Component>> components_;
  // Scaling: the design's font, bounds and client size.
  std::optional<Font> design_font_;
  std::map<const Control*, Rect> design_bounds_;
  std::map<const Control*, int> design_borders_;  // containers' border widths, the form's too
  Size design_client_;
};

}  // namespace linnet::kit
