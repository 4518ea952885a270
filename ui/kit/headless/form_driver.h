// Plays the user on a form of the headless backend: the actions go through the same entry
// points the Windows backend calls when a real user acts (Control::User..., ComboBox::UserSelect
// and the like), so handlers, key preview, default and cancel buttons and modal results behave
// as they do on screen.
//
// Every action fails with DriverError when the control does not exist or the user could not
// reach it (hidden, disabled, read-only for typing). After each action a modal form whose result
// was set closes (its close handlers run), as the modal loop would do.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/kit/form.h"
#include "ui/kit/headless/canvas_recorder.h"

namespace linnet::kit {

class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the driver needs of the backend beneath the form besides the controls (the headless
// backend is one): the pointer's place, the next choice of a popup menu, and time.
class PlayedBackend {
 public:
  virtual void SetCursorPos(Point at) = 0;
  virtual void ChooseNextMenuItem(const std::string& item) = 0;
  virtual void AdvanceTime(int milliseconds) = 0;

 protected:
  ~PlayedBackend() = default;
};

class FormDriver {
 public:
  explicit FormDriver(Form& form) : form_(form) {}

  Form& form() const { return form_; }
  // A modal form: its showing runs; a modeless one: it is visible.
  bool IsShowing() const;

  Control& Find(const std::string& name) const;
  template <typename T>
  T& Get(const std::string& name) const {
    auto* control = dynamic_cast<T*>(&Find(name));
    if (!control) throw DriverError(name + " is not a control of the asked kind");
    return *control;
  }

  void Click(const std::string& name);
  void DoubleClick(const std::string& name);
  void Focus(const std::string& name);
  // Replaces the text of an edit, memo or editable combo box as typing would (one change).
  void Type(const std::string& name, const std::string& text);
  // A key to the focused control (to the form when nothing has the focus): the key-down
  // handling, the character of Enter, Esc, Space and Backspace, what the native control does
  // with Space (buttons, check boxes) and Up/Down (lists), and the key-up.
  void PressKey(int key, ShiftState shift = 0);
  void PressKeyOn(const std::string& name, int key, ShiftState shift = 0);
  void PressEscape() { PressKey(kKeyEscape); }
  void PressEnter() { PressKey(kKeyReturn); }
  // Chooses an item of a list box, combo box, list view or radio group, or a page's tab.
  void Select(const std::string& name, int index);
  void SelectText(const std::string& name, const std::string& item);
  void SetChecked(const std::string& name, bool checked);
  void SetDate(const std::string& name, double date, bool checked = true);
  void Step(const std::string& name, int direction);  // an up-down's arrow: +1 up, -1 down
  void ClickColumn(const std::string& name, int column);
  // The scroll bar of a scroll box (pixels) or a draw grid (top row).
  void Scroll(const std::string& name, int position);
  // Opens the control's context menu and chooses the item.
  void ChooseMenuItem(const std::string& name, const std::string& item);
  void MouseDown(const std::string& name, Point at, MouseButton button = MouseButton::Left,
                 ShiftState shift = 0);
  void MouseMove(const std::string& name, Point at, ShiftState shift = 0);
  void MouseUp(const std::string& name, Point at, MouseButton button = MouseButton::Left,
               ShiftState shift = 0);
  void MouseLeave(const std::string& name);
  void Wheel(const std::string& name, int delta, Point at, ShiftState shift = 0);
  // Down, up and click at a point.
  void ClickAt(const std::string& name, Point at, ShiftState shift = 0);
  void DoubleClickAt(const std::string& name, Point at, ShiftState shift = 0);
  // The system close button of the window.
  void CloseWindow();

  // What a draw grid paints now.
  std::vector<headless::CanvasOp> Paint(const std::string& name);

  // The form as the host emulator sees it: "form NAME", "caption TEXT", one "text LINE" per line
  // of the message, then one line per usable control: "button NAME CAPTION", "edit NAME TEXT"
  // (line breaks written as \n), "check NAME 0|1", "combo NAME TEXT"; and "hidden NAME" for each
  // button the user cannot reach now (hidden or disabled).
  std::string Describe() const;
  // The form as a user would see it, one line per visible control (form_check.h).
  std::vector<std::string> Inspect() const;
  // Applies an answer, one action per line: "set NAME VALUE" (an edit's text, "\n" for a line
  // break; a check box's 0 or 1; a combo box's item or text; a radio group's item), "key CODE"
  // (a key pressed in the focused control), "mouse NAME [X Y]" (the pointer moves onto the
  // control's centre or that point and clicks there), "hover NAME [X Y]" (it moves there and
  // rests 300 milliseconds), "inspect" (the lines of Inspect go to
  // `report`), "click NAME", "escape". Stops when the form has closed.
  void Answer(const std::string& actions,
              const std::function<void(const std::string&)>& report = {});

 private:
  Control& Reachable(const std::string& name) const;
  void FocusIfPossible(Control& control);
  void Settle();

  Form& form_;
};

}  // namespace linnet::kit
