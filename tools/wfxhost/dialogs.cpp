#include "tools/wfxhost/dialogs.h"

#include <cctype>
#include <utility>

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

std::optional<int> KeyCode(std::string_view name) {
  static constexpr std::pair<std::string_view, int> kNames[] = {
      {"enter", 13},  {"return", 13},  {"esc", 27},    {"escape", 27},   {"tab", 9},
      {"space", 32},  {"up", 38},      {"down", 40},   {"left", 37},     {"right", 39},
      {"home", 36},   {"end", 35},     {"pageup", 33}, {"pagedown", 34}, {"insert", 45},
      {"delete", 46}, {"backspace", 8}};
  const std::string lower = linnet::AsciiLower(name);
  for (const auto& [key_name, code] : kNames)
    if (lower == key_name) return code;
  if (lower.size() >= 2 && lower[0] == 'f') {
    const auto number = linnet::ParseInteger(lower.substr(1));
    if (number && *number >= 1 && *number <= 12) return 111 + static_cast<int>(*number);
  }
  if (lower.size() == 1 && std::isalnum(static_cast<unsigned char>(lower[0])))
    return std::toupper(static_cast<unsigned char>(lower[0]));
  return std::nullopt;
}

std::optional<AnswerStep> ParseAnswerStep(std::string_view word) {
  AnswerStep step;
  if (word == "inspect") {
    step.kind = AnswerStep::Kind::Inspect;
    return step;
  }
  if (word.starts_with("key:")) {
    const std::optional<int> key = KeyCode(word.substr(4));
    if (!key) return std::nullopt;
    step.kind = AnswerStep::Kind::Key;
    step.key = *key;
    return step;
  }
  if (word.starts_with("click:") || word.starts_with("move:")) {
    const bool click = word.starts_with("click:");
    step.kind = click ? AnswerStep::Kind::Click : AnswerStep::Kind::Move;
    std::string_view target = word.substr(click ? 6 : 5);
    const size_t at = target.find('@');
    if (at != std::string_view::npos) {
      const std::vector<std::string> xy = linnet::Split(target.substr(at + 1), ",");
      const auto x = xy.size() == 2 ? linnet::ParseInteger(xy[0]) : std::nullopt;
      const auto y = xy.size() == 2 ? linnet::ParseInteger(xy[1]) : std::nullopt;
      if (!x || !y) return std::nullopt;
      step.at = std::pair<int, int>(static_cast<int>(*x), static_cast<int>(*y));
      target = target.substr(0, at);
    }
    if (target.empty()) return std::nullopt;
    step.name = std::string(target);
    return step;
  }
  const size_t eq = word.find('=');
  if (eq == std::string_view::npos || eq == 0) return std::nullopt;
  step.name = std::string(word.substr(0, eq));
  step.value = std::string(word.substr(eq + 1));
  return step;
}

Dialog ParseDialogDescription(const std::string& description) {
  Dialog dialog;
  for (const std::string& line : linnet::Split(description, "\n")) {
    const size_t space = line.find(' ');
    const std::string key = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (key == "form") {
      dialog.name = rest;
    } else if (key == "caption") {
      dialog.caption = rest;
    } else if (key == "text") {
      dialog.text += dialog.text.empty() ? rest : "\n" + rest;
    } else if (key == "hidden") {
      dialog.hidden_buttons.push_back(rest);
    } else if (key == "button" || key == "edit" || key == "check" || key == "combo") {
      const size_t gap = rest.find(' ');
      dialog.controls.push_back(
          {key, rest.substr(0, gap), gap == std::string::npos ? "" : rest.substr(gap + 1)});
    }
  }
  return dialog;
}

std::string FormatDialogActions(const DialogActions& actions) {
  std::string out;
  for (const AnswerStep& step : actions.steps) {
    switch (step.kind) {
      case AnswerStep::Kind::Set:
        out += "set " + step.name + " " + step.value + "\n";
        break;
      case AnswerStep::Kind::Key:
        out += "key " + std::to_string(step.key) + "\n";
        break;
      case AnswerStep::Kind::Click:
      case AnswerStep::Kind::Move:
        out += (step.kind == AnswerStep::Kind::Click ? "mouse " : "hover ") + step.name;
        if (step.at)
          out += " " + std::to_string(step.at->first) + " " + std::to_string(step.at->second);
        out += "\n";
        break;
      case AnswerStep::Kind::Inspect:
        out += "inspect\n";
        break;
    }
  }
  out += actions.click.empty() ? "escape\n" : "click " + actions.click + "\n";
  return out;
}

std::string DialogLine(const Dialog& dialog) {
  return "dialog " + dialog.name + ": " + OneLine(dialog.caption) + " | " + OneLine(dialog.text);
}

DialogActions DialogAnswers::Answer(const Dialog& dialog) {
  PrintLine(DialogLine(dialog));
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    for (const DialogControl& control : dialog.controls) {
      if (control.kind != "button") continue;
      if (CaptionKey(control.text) != CaptionKey(it->button) && control.name != it->button)
        continue;
      DialogActions actions{it->steps, control.name};
      queue_.erase(it);
      return actions;
    }
    for (const std::string& name : dialog.hidden_buttons) {
      if (name != it->button) continue;
      DialogActions actions{it->steps, name};
      queue_.erase(it);
      return actions;
    }
  }
  return {};
}

}  // namespace wfxhost
