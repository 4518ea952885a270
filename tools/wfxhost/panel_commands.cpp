// Commands that set up what the host's panels show the plugin: the file list's selection
// (select, cursor) and the target panel's path (target-panel).
#include <string>

#include "tools/wfxhost/emulator.h"
#include "tools/wfxhost/output.h"

namespace wfxhost {
namespace {

// Script words carry tabs and line breaks of list texts as \t, \r and \n.
std::string Unescape(const std::string& word) {
  std::string text;
  for (size_t i = 0; i < word.size(); ++i) {
    // The pair "\t" becomes a tab and "\\" one backslash. An unknown pair such as "\x", or a
    // backslash at the very end, is kept as written.
    if (word[i] == '\\' && i + 1 < word.size()) {
      const char next = word[i + 1];
      if (next == 't' || next == 'r' || next == 'n' || next == '\\') {
        text += next == 't' ? '\t' : next == 'r' ? '\r' : next == 'n' ? '\n' : '\\';
        // Skips the second character of the pair, so in "\\n" the "n" is not read again as part of
        // a line break.
        ++i;
        continue;
      }
    }
    text += word[i];
  }
  return text;
}

void RunSelect(Emulator& emulator, const Args& args) {
  HostList list;
  list.focused = true;
  for (const std::string& word : args) {
    // The size before the push is the index of the item about to be added, so three words select
    // 0, 1 and 2.
    list.selected.push_back(static_cast<int>(list.items.size()));
    list.items.push_back(Unescape(word));
  }
  // With no words the list has the focus but no items, and current stays -1.
  if (!list.items.empty()) list.current = 0;
  emulator.host_list = list;
  ShowHostList(emulator.host_list);
  PrintLine("ok");
}

// Unlike select, this leaves the selection empty: the one item is current but not selected.
void RunCursor(Emulator& emulator, const Args& args) {
  HostList list;
  list.focused = true;
  list.items.push_back(Unescape(args[0]));
  list.current = 0;
  emulator.host_list = list;
  ShowHostList(emulator.host_list);
  PrintLine("ok");
}

void RunUnfocus(Emulator& emulator, const Args&) {
  // A default list has no focus, items or current one, which clears whatever select or cursor set
  // up.
  emulator.host_list = HostList{};
  ShowHostList(emulator.host_list);
  PrintLine("ok");
}

void RunTargetPanel(Emulator& emulator, const Args& args) {
  if (args[0] == "-") {
    emulator.target_panel.clear();
  } else {
    // "." means the module's folder itself; another relative name is placed in that folder, and an
    // absolute one is kept.
    emulator.target_panel = args[0] == "." ? emulator.ModuleFolder() : emulator.LocalPath(args[0]);
  }
  PrintLine("ok");
}

}  // namespace

std::optional<std::string> AnswerCopyData(uintptr_t kind, const std::string& data) {
  // Printed before any check, so the output shows requests that get no answer too.
  PrintLine("host-copy-data " + std::to_string(kind) + " " + data);
  const Emulator* emulator = CurrentEmulator();
  // Searching backwards from position 0 can match only at the start, so this tests for the prefix
  // "TP". Another kind, other data or an unset panel gives no answer.
  if (!emulator || kind != kCopyDataRequest || data.rfind("TP", 0) != 0 ||
      emulator->target_panel.empty()) {
    return std::nullopt;
  }
  return emulator->target_panel;
}

void AddPanelCommands(std::map<std::string, Command>& table) {
  table["select"] = {"[TEXT...]", 0, 64, false, RunSelect};
  table["cursor"] = {"TEXT", 1, 1, false, RunCursor};
  table["unfocus"] = {"", 0, 0, false, RunUnfocus};
  table["target-panel"] = {"PATH|-", 1, 1, false, RunTargetPanel};
}

}  // namespace wfxhost
