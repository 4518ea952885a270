// The emulator's side of the plugin's windows: each window shown modally is printed as
// "dialog NAME: caption | text" and answered from the queue of `answer` commands.
//
// A queued answer is a button caption (or a button's name), optionally preceded by steps that
// run in order before the button is pressed: NAME=VALUE settings of the window's controls,
// key:KEY (a key pressed in the focused control), click:NAME or click:NAME@X,Y (the pointer
// clicks a control's centre or a point of it), move:NAME or move:NAME@X,Y (the pointer comes to
// rest there, long enough for a hint to show) and inspect (the window is printed as a user sees
// it). A window takes the first queued answer whose button it has (comparing captions without
// "&" and ignoring case, names exactly, also of buttons not shown yet); answers that fit no
// button wait for a later window. A window that no answer fits gets Esc.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wfxhost {

struct DialogControl {
  std::string kind;  // "button", "edit", "check", "combo"
  std::string name;
  std::string text;
};

struct Dialog {
  std::string name;
  std::string caption;
  std::string text;
  std::vector<DialogControl> controls;
  // Buttons the window has but does not show now (on another page): an answer may name one
  // that its steps bring into view.
  std::vector<std::string> hidden_buttons;
};

// One thing done to a window before its answer's button is pressed.
struct AnswerStep {
  enum class Kind { Set, Key, Click, Move, Inspect };
  Kind kind = Kind::Set;
  std::string name;                       // Set, Click: the control
  std::string value;                      // Set: the value
  int key = 0;                            // Key: the virtual-key code
  std::optional<std::pair<int, int>> at;  // Click, Move: a point in the control's client area
};

struct DialogAnswer {
  std::vector<AnswerStep> steps;
  std::string button;  // caption or name
};

// What the emulator does to a window: the steps, then a click on one button, or Esc.
struct DialogActions {
  std::vector<AnswerStep> steps;
  std::string click;  // control name; empty: Esc
};

// One word of an `answer` command before its button: NAME=VALUE, key:KEY, click:NAME[@X,Y],
// move:NAME[@X,Y] or inspect; nothing when the word is none of these.
std::optional<AnswerStep> ParseAnswerStep(std::string_view word);
// The virtual-key code of a key name (F1 to F12, Enter, Esc, Tab, Space, Up, Down, Left, Right,
// Home, End, PageUp, PageDown, Insert, Delete, Backspace, or one letter or digit).
std::optional<int> KeyCode(std::string_view name);

class DialogAnswers {
 public:
  void Queue(DialogAnswer answer) { queue_.push_back(std::move(answer)); }
  // Prints the window and takes the answer that fits it.
  DialogActions Answer(const Dialog& dialog);
  size_t pending() const { return queue_.size(); }

 private:
  std::deque<DialogAnswer> queue_;
};

// Parses the text description the plugin's headless windows give of themselves.
Dialog ParseDialogDescription(const std::string& description);
// Renders actions in the answer form the plugin's headless windows read.
std::string FormatDialogActions(const DialogActions& actions);

// "dialog NAME: caption | text", line breaks of the text shown as "\n".
std::string DialogLine(const Dialog& dialog);

}  // namespace wfxhost
