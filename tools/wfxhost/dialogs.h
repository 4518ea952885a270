// The emulator's side of the plugin's windows: each window shown modally is printed as
// "dialog NAME: caption | text" and answered from the queue of `answer` commands.
//
// A queued answer is a button caption (or a button's name), optionally preceded by NAME=VALUE
// settings of the window's controls. A window takes the first queued answer whose button it has
// (comparing captions without "&" and ignoring case, names exactly); answers that fit no button
// wait for a later window. A window
// that no answer fits gets Esc.
#pragma once

#include <deque>
#include <string>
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
};

struct DialogAnswer {
  std::vector<std::pair<std::string, std::string>> settings;  // edit name, value
  std::string button;                                         // caption
};

// What the emulator does to a window: set edits, then click one button, or press Esc.
struct DialogActions {
  std::vector<std::pair<std::string, std::string>> settings;
  std::string click;  // control name; empty: Esc
};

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
