/*
 * Plays a user's actions on a form, addressing controls by name, and reads the form back as text
 * or as recorded drawing. Most actions follow one path: look the control up, refuse with a
 * DriverError what a user could not do, move the focus where needed, call the control's User
 * method and then Settle. Answer runs a script of such actions line by line on top of the other
 * methods. Handlers run inside these calls and may close the form, move the focus or disable
 * controls, so sequences of several events look at the state again between steps.
 */
#include "ui/kit/headless/form_driver.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf.h"
#include "ui/kit/button.h"
#include "ui/kit/combo_box.h"
#include "ui/kit/containers.h"
#include "ui/kit/date_time_picker.h"
#include "ui/kit/draw_grid.h"
#include "ui/kit/edit.h"
#include "ui/kit/headless/form_check.h"
#include "ui/kit/list_box.h"
#include "ui/kit/list_view.h"
#include "ui/kit/popup_menu.h"
#include "ui/kit/toolkit.h"
#include "ui/kit/up_down.h"

namespace linnet::kit {
namespace {

// The pair is replaced first; replacing the single line feed first would leave a stray carriage
// return in the output.
std::string OneLine(const std::string& text) {
  return ReplaceAll(ReplaceAll(text, "\r\n", "\\n"), "\n", "\\n");
}

// How long a pointer that comes to rest waits (a hint shows after a pause of its own).
constexpr int kRestMilliseconds = 300;

// Null when the form runs on another kind of backend; callers then leave out the pointer position,
// the menu choice or the waiting.
PlayedBackend* Played(Form& form) {
  return dynamic_cast<PlayedBackend*>(&form.toolkit().backend());
}

// Valid indexes run from 0 to count - 1, so an empty control rejects every index, and -1 cannot be
// used to clear a selection.
void CheckIndex(const std::string& name, int index, int count) {
  if (index < 0 || index >= count) {
    throw DriverError(name + " has no item " + std::to_string(index));
  }
}

}  // namespace

// A form shown without a modal loop counts as gone once it has a modal result, even if its window
// is still up.
bool FormDriver::IsShowing() const {
  return form_.ModalRunning() || (form_.IsShowing() && form_.GetModalResult() == mrNone);
}

Control& FormDriver::Find(const std::string& name) const {
  Control* control = form_.FindControl(name);
  if (!control) throw DriverError(form_.Name() + " has no control " + name);
  return *control;
}

// For actions that need a control the user can get at. Find alone is used where an event may still
// reach a control that has become unusable.
Control& FormDriver::Reachable(const std::string& name) const {
  Control& control = Find(name);
  if (!control.Usable()) throw DriverError(name + " is hidden or disabled");
  return control;
}

void FormDriver::FocusIfPossible(Control& control) {
  if (control.CanFocus() && !control.Focused()) control.SetFocus();
}

// Runs after the events of an action, so that a modal result set by a handler takes effect before
// the next action looks at the form.
void FormDriver::Settle() { form_.CheckModalEnd(); }

void FormDriver::Click(const std::string& name) {
  Control& control = Reachable(name);
  // A control that is not a tab stop is clicked without moving the focus, so the control being
  // edited keeps it.
  if (control.TabStop()) FocusIfPossible(control);
  control.UserClick();
  Settle();
}

void FormDriver::DoubleClick(const std::string& name) {
  Control& control = Reachable(name);
  FocusIfPossible(control);
  control.UserDoubleClick();
  Settle();
}

// Unlike FocusIfPossible this fails when the focus cannot be taken, because here the focus is the
// whole purpose of the action.
void FormDriver::Focus(const std::string& name) {
  Control& control = Reachable(name);
  if (!control.CanFocus()) throw DriverError(name + " cannot take the focus");
  control.SetFocus();
  Settle();
}

void FormDriver::Type(const std::string& name, const std::string& text) {
  Control& control = Reachable(name);
  if (auto* edit = dynamic_cast<Edit*>(&control)) {
    if (edit->ReadOnly()) throw DriverError(name + " is read-only");
    FocusIfPossible(control);
    // The text replaces the whole content and arrives as one change, not as one for each
    // character.
    edit->UserTextChanged(text);
    // The caret goes behind the last character, counted in UTF-16 units: a character outside the
    // basic plane counts as two.
    const int end = static_cast<int>(Utf16Length(text));
    edit->UserSelectionChanged(end, 0);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    if (combo->Style() == ComboStyle::DropDownList) throw DriverError(name + " is a list");
    FocusIfPossible(control);
    combo->UserTextChanged(text);
  } else {
    throw DriverError(name + " takes no text");
  }
  Settle();
}

// Follows the order of a real key: key down, then the character, then the control's built-in
// reaction, then key up. A handler that consumes one of the first two stops the steps after it,
// except for key up.
void FormDriver::PressKey(int key, ShiftState shift) {
  Control* target = form_.FocusedControl();
  if (!target) target = &form_;
  const bool consumed = target->UserKeyDown(key, shift);
  if (!consumed) {
    // Only these four keys produce a character here. For others ch stays 0 and no key press event
    // is sent.
    char32_t ch = 0;
    if (key == kKeyReturn) ch = U'\r';
    if (key == kKeyEscape) ch = 27;
    if (key == kKeySpace) ch = U' ';
    if (key == kKeyBack) ch = 8;
    const bool char_consumed = ch != 0 && (shift & (kCtrl | kAlt)) == 0 && target->UserKeyPress(ch);
    // What the native control does with the key by itself.
    if (!char_consumed && (shift & kModifierKeys) == 0) {
      const int step = key == kKeyDown ? 1 : key == kKeyUp ? -1 : 0;
      // A list moves its selection, and reports it only when it moved.
      const auto moved = [step](int index, int count) {
        // With 3 items, Down on index 2 gives 3, clamped back to 2, so nothing is reported. From
        // -1 either arrow leads to 0. An empty list returns early because clamp needs an upper
        // bound not below the lower.
        return count == 0 ? index : std::clamp(index + step, 0, count - 1);
      };
      if (key == kKeySpace && (dynamic_cast<Button*>(target) || dynamic_cast<CheckBox*>(target))) {
        target->UserClick();
      } else if (auto* list = dynamic_cast<ListBox*>(target); list && step) {
        const int next = moved(list->ItemIndex(), list->Count());
        if (next != list->ItemIndex()) list->UserSelect(next);
      } else if (auto* view = dynamic_cast<ListView*>(target); view && step) {
        const int next = moved(view->ItemIndex(), view->Count());
        if (next != view->ItemIndex()) view->UserSelect(next);
      } else if (auto* combo = dynamic_cast<ComboBox*>(target); combo && step) {
        const int next = moved(combo->ItemIndex(), combo->Count());
        if (next != combo->ItemIndex()) combo->UserSelect(next);
      }
    }
  }
  // The focus is read again because a handler may have moved it; key up goes to the control that
  // has it now.
  target = form_.FocusedControl() ? form_.FocusedControl() : &form_;
  target->UserKeyUp(key, shift);
  Settle();
}

void FormDriver::PressKeyOn(const std::string& name, int key, ShiftState shift) {
  Focus(name);
  PressKey(key, shift);
}

void FormDriver::Select(const std::string& name, int index) {
  Control& control = Reachable(name);
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    // The index is checked before the focus moves, so a refused choice leaves the form as it was.
    // The other kinds below do the same.
    CheckIndex(name, index, list->Count());
    FocusIfPossible(control);
    list->UserSelect(index);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    CheckIndex(name, index, combo->Count());
    FocusIfPossible(control);
    combo->UserSelect(index);
  } else if (auto* view = dynamic_cast<ListView*>(&control)) {
    CheckIndex(name, index, view->Count());
    FocusIfPossible(control);
    view->UserSelect(index);
  } else if (auto* radio = dynamic_cast<RadioGroup*>(&control)) {
    CheckIndex(name, index, static_cast<int>(radio->Items().size()));
    FocusIfPossible(control);
    radio->UserSelect(index);
  } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
    CheckIndex(name, index, pages->PageCount());
    // Choosing a page does not ask for the focus, unlike the choices above.
    pages->UserSelectPage(index);
  } else {
    throw DriverError(name + " has no items to choose");
  }
  Settle();
}

void FormDriver::SelectText(const std::string& name, const std::string& item) {
  // Find is enough here, since Select checks that the control is reachable before anything
  // changes.
  Control& control = Find(name);
  int index = -1;
  if (auto* list = dynamic_cast<ListBox*>(&control)) index = list->IndexOf(item);
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) index = combo->IndexOf(item);
  if (auto* view = dynamic_cast<ListView*>(&control)) index = view->IndexOfCaption(item);
  if (auto* radio = dynamic_cast<RadioGroup*>(&control)) {
    // The loop does not stop at a match, so among equal captions the last one is chosen.
    for (size_t i = 0; i < radio->Items().size(); ++i) {
      if (radio->Items()[i] == item) index = static_cast<int>(i);
    }
  }
  if (index < 0) throw DriverError(name + " has no item \"" + item + "\"");
  Select(name, index);
}

void FormDriver::SetChecked(const std::string& name, bool checked) {
  auto* box = dynamic_cast<CheckBox*>(&Reachable(name));
  if (!box) throw DriverError(name + " is not a check box");
  // Goes through Click, so the handlers run as for a user, and only when the state differs; a box
  // that already has the wanted state gets no event.
  if (box->Checked() != checked) Click(name);
}

void FormDriver::SetDate(const std::string& name, double date, bool checked) {
  auto* picker = dynamic_cast<DateTimePicker*>(&Reachable(name));
  if (!picker) throw DriverError(name + " is not a date picker");
  FocusIfPossible(*picker);
  // A picker without a check box cannot be switched off, so the argument is ignored and the date
  // counts as set.
  picker->UserChanged(date, picker->ShowCheckBox() ? checked : true);
  Settle();
}

void FormDriver::Step(const std::string& name, int direction) {
  auto* arrows = dynamic_cast<UpDown*>(&Reachable(name));
  if (!arrows) throw DriverError(name + " is not an up-down");
  arrows->UserStep(direction);
  Settle();
}

void FormDriver::ClickColumn(const std::string& name, int column) {
  auto* view = dynamic_cast<ListView*>(&Reachable(name));
  if (!view) throw DriverError(name + " is not a list view");
  if (!view->Options().column_click) throw DriverError(name + " has no column buttons");
  view->UserColumnClick(column);
  Settle();
}

void FormDriver::Scroll(const std::string& name, int position) {
  Control& control = Reachable(name);
  if (auto* box = dynamic_cast<ScrollBox*>(&control)) {
    box->UserScrolled(position);
  } else if (auto* grid = dynamic_cast<DrawGrid*>(&control)) {
    grid->UserScrolled(position);
  } else {
    throw DriverError(name + " does not scroll");
  }
  Settle();
}

void FormDriver::ChooseMenuItem(const std::string& name, const std::string& item) {
  Control& control = Reachable(name);
  if (!control.GetPopupMenu()) throw DriverError(name + " has no context menu");
  // The choice is handed over before the menu is opened, since UserContextMenu is the call that
  // brings the menu up.
  if (auto* backend = Played(form_)) backend->ChooseNextMenuItem(item);
  control.UserContextMenu(control.ClientToScreen({0, 0}));
  Settle();
}

void FormDriver::MouseDown(const std::string& name, Point at, MouseButton button,
                           ShiftState shift) {
  Control& control = Reachable(name);
  // The pointer is placed before the event is sent, so a handler that asks for the cursor position
  // sees the same point as the event carries. The point itself is in the control's own
  // coordinates.
  if (auto* backend = Played(form_)) backend->SetCursorPos(control.ClientToScreen(at));
  // During a left press the button's own flag is part of the shift state; MouseUp does not add it,
  // as the button is up by then.
  if (button == MouseButton::Left) shift |= kLeftButton;
  control.UserMouseDown(button, shift, at);
  Settle();
}

void FormDriver::MouseMove(const std::string& name, Point at, ShiftState shift) {
  Control& control = Reachable(name);
  if (auto* backend = Played(form_)) backend->SetCursorPos(control.ClientToScreen(at));
  control.UserMouseMove(shift, at);
  Settle();
}

void FormDriver::MouseUp(const std::string& name, Point at, MouseButton button, ShiftState shift) {
  Control& control = Reachable(name);
  if (auto* backend = Played(form_)) backend->SetCursorPos(control.ClientToScreen(at));
  control.UserMouseUp(button, shift, at);
  Settle();
}

void FormDriver::MouseLeave(const std::string& name) {
  // Leaving is allowed for a hidden or disabled control, because a handler may have made it so
  // while the pointer was over it.
  Find(name).UserMouseLeave();
  Settle();
}

void FormDriver::Wheel(const std::string& name, int delta, Point at, ShiftState shift) {
  Reachable(name).UserMouseWheel(shift, delta, at);
  Settle();
}

void FormDriver::ClickAt(const std::string& name, Point at, ShiftState shift) {
  MouseDown(name, at, MouseButton::Left, shift);
  MouseUp(name, at, MouseButton::Left, shift);
  // The press or release may already have closed the form, and then no click follows. Find is used
  // because a handler may also have disabled the control.
  if (IsShowing()) {
    Find(name).UserClick();
    Settle();
  }
}

// Sends press, release, click, press, double click and release. The form is checked after the
// first click and again before the last release, since either click may close it.
void FormDriver::DoubleClickAt(const std::string& name, Point at, ShiftState shift) {
  ClickAt(name, at, shift);
  if (!IsShowing()) return;
  MouseDown(name, at, MouseButton::Left, shift);
  Find(name).UserDoubleClick();
  Settle();
  if (IsShowing()) MouseUp(name, at, MouseButton::Left, shift);
}

void FormDriver::CloseWindow() {
  form_.UserClose();
  Settle();
}

std::vector<headless::CanvasOp> FormDriver::Paint(const std::string& name) {
  auto* grid = dynamic_cast<DrawGrid*>(&Find(name));
  if (!grid) throw DriverError(name + " is not drawn by the program");
  // Without a pixel buffer the recorder only lists the operations. They are returned as a copy
  // because the recorder ends with this call.
  headless::CanvasRecorder recorder;
  Canvas canvas(recorder);
  grid->Paint(canvas);
  return recorder.Ops();
}

std::string FormDriver::Describe() const {
  std::string out = "form " + form_.Name() + "\n";
  out += "caption " + OneLine(form_.Caption()) + "\n";
  const std::string message = form_.MessageText();
  if (!message.empty()) {
    // Line ends are unified before splitting, so no carriage return stays at the end of a line.
    for (const std::string& line : Split(ReplaceAll(message, "\r\n", "\n"), "\n")) {
      out += "text " + line + "\n";
    }
  }
  for (Control* control : form_.AllControls()) {
    if (!control->Usable()) {
      // Buttons are listed even when unusable, and a disabled one is called hidden too; other
      // controls are left out.
      if (dynamic_cast<Button*>(control)) out += "hidden " + control->Name() + "\n";
      continue;
    }
    if (dynamic_cast<Button*>(control)) {
      out += "button " + control->Name() + " " + OneLine(control->Caption()) + "\n";
    } else if (auto* edit = dynamic_cast<Edit*>(control)) {
      // A read-only edit gives no line, because Type would refuse it.
      if (!edit->ReadOnly()) out += "edit " + control->Name() + " " + OneLine(edit->Text()) + "\n";
    } else if (auto* box = dynamic_cast<CheckBox*>(control)) {
      out += "check " + control->Name() + (box->Checked() ? " 1\n" : " 0\n");
    } else if (auto* combo = dynamic_cast<ComboBox*>(control)) {
      out += "combo " + control->Name() + " " + OneLine(combo->Text()) + "\n";
    }
  }
  return out;
}

std::vector<std::string> FormDriver::Inspect() const { return InspectForm(form_); }

void FormDriver::Answer(const std::string& actions,
                        const std::function<void(const std::string&)>& report) {
  for (const std::string& raw : Split(ReplaceAll(actions, "\r\n", "\n"), "\n")) {
    // An action that closes the form ends the script, and the remaining lines are dropped without
    // an error.
    if (!IsShowing()) return;
    const std::string line(Trim(raw));
    if (line.empty()) continue;
    const size_t space = line.find(' ');
    // Without a space find gives npos, and substr then takes the whole line as the verb.
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (verb == "escape") {
      PressEscape();
    } else if (verb == "key") {
      const auto key = ParseInteger(rest);
      if (!key) throw DriverError("not a key: " + line);
      PressKey(static_cast<int>(*key));
    } else if (verb == "mouse" || verb == "hover") {
      const std::vector<std::string> words = Split(rest, " ");
      Control& control = Reachable(words[0]);
      Point at{control.Width() / 2, control.Height() / 2};
      // Only exactly two numbers after the name give a point; with any other count of words the
      // centre is used. A 75 by 25 button is then hit at (37,12).
      if (words.size() == 3) {
        const auto x = ParseInteger(words[1]);
        const auto y = ParseInteger(words[2]);
        if (!x || !y) throw DriverError("not a point: " + line);
        // A point of the design, where the form's scale puts it now.
        at = {form_.Px(static_cast<int>(*x)), form_.Px(static_cast<int>(*y))};
      }
      // The pointer arrives there as a user's does: it moves in from the pixel beside it.
      MouseMove(words[0], {std::max(at.x - 1, 0), at.y});
      MouseMove(words[0], at);
      if (verb == "mouse") {
        ClickAt(words[0], at);
      } else if (auto* backend = Played(form_)) {
        backend->AdvanceTime(kRestMilliseconds);  // the pointer rests there
      }
    } else if (verb == "inspect") {
      for (const std::string& inspected : Inspect())
        if (report) report(inspected);
    } else if (verb == "click") {
      Click(rest);
    } else if (verb == "set") {
      // Only the first space separates name and value, so the value may contain spaces. Without a
      // value it is empty, which clears an edit.
      const size_t gap = rest.find(' ');
      const std::string name = rest.substr(0, gap);
      const std::string value = gap == std::string::npos ? "" : rest.substr(gap + 1);
      Control& control = Find(name);
      // Memo is tested before Edit because its value needs the escaped line ends turned back into
      // real ones, the reverse of OneLine.
      if (dynamic_cast<Memo*>(&control)) {
        Type(name, ReplaceAll(value, "\\n", "\r\n"));
      } else if (dynamic_cast<Edit*>(&control)) {
        Type(name, value);
      } else if (dynamic_cast<CheckBox*>(&control)) {
        SetChecked(name, value == "1");
      } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
        // A value that matches an item is chosen as an item; other text is typed. A pure list
        // never takes typing, so there a missing item ends in the error from SelectText.
        if (combo->IndexOf(value) >= 0 || combo->Style() == ComboStyle::DropDownList) {
          SelectText(name, value);
        } else {
          Type(name, value);
        }
      } else {
        SelectText(name, value);
      }
    } else {
      throw DriverError("unknown action: " + line);
    }
  }
}

}  // namespace linnet::kit
