/*
 * Turns a window's text description into a Dialog, picks a queued answer for it and renders the
 * chosen actions back to text. ParseDialogDescription collects the controls, DialogAnswers::Answer
 * matches their buttons against the queue, and FormatDialogActions writes the result one action to
 * a line. The queue is the only state kept between windows, and a used answer leaves it.
 */
#include "tools/wfxhost/dialogs.h"

#include "base/text.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

// Reduces a caption to what is compared: "&Yes " and "yes" both give "yes".
std::string CaptionKey(std::string_view caption) {
  std::string key;
  for (char c : caption)
    if (c != '&') key += c;
  return linnet::AsciiLower(linnet::Trim(key));
}

// "\r\n" must be replaced before the lone "\r", or one Windows line break would show as two.
std::string OneLine(const std::string& text) {
  return linnet::ReplaceAll(linnet::ReplaceAll(linnet::ReplaceAll(text, "\r\n", "\n"), "\r", "\n"),
                            "\n", "\\n");
}

}  // namespace

Dialog ParseDialogDescription(const std::string& description) {
  Dialog dialog;
  for (const std::string& line : linnet::Split(description, "\n")) {
    const size_t space = line.find(' ');
    // With no space, find gives npos and substr takes the whole line, so a bare "text" line is a
    // key with an empty rest.
    const std::string key = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "form") {
      dialog.name = rest;
    } else if (key == "caption") {
      dialog.caption = rest;
    } else if (key == "text") {
      dialog.text += dialog.text.empty() ? rest : "\n" + rest;
    } else if (key == "button" || key == "edit" || key == "check" || key == "combo") {
      const size_t gap = rest.find(' ');
      // "button ok &OK" becomes kind "button", name "ok" and text "&OK"; the text may itself hold
      // spaces.
      dialog.controls.push_back(
          {key, rest.substr(0, gap), gap == std::string::npos ? "" : rest.substr(gap + 1)});
    }
  }
  return dialog;
}

std::string FormatDialogActions(const DialogActions& actions) {
  std::string out;
  for (const auto& [name, value] : actions.settings) out += "set " + name + " " + value + "\n";
  out += actions.click.empty() ? "escape\n" : "click " + actions.click + "\n";
  return out;
}

std::string DialogLine(const Dialog& dialog) {
  return "dialog " + dialog.name + ": " + OneLine(dialog.caption) + " | " + OneLine(dialog.text);
}

DialogActions DialogAnswers::Answer(const Dialog& dialog) {
  PrintLine(DialogLine(dialog));
  // The queue is the outer loop, so the oldest fitting answer wins, whatever the order of the
  // window's buttons.
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    for (const DialogControl& control : dialog.controls) {
      if (control.kind != "button") continue;
      if (CaptionKey(control.text) != CaptionKey(it->button) && control.name != it->button)
        continue;
      // The settings are copied out before the erase destroys them. Returning straight away also
      // avoids using the erased iterator.
      DialogActions actions{it->settings, control.name};
      queue_.erase(it);
      return actions;
    }
  }
  return {};
}

}  // namespace wfxhost
