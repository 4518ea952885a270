// A stand-in for the host's window system inside the plugin tests: it records what the module
// shows and posts (the module finds these functions in the test executable) and answers the
// plugin's windows with queued actions.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace linnet::testing {

struct EmulatedHost {
  std::vector<std::string> messages;  // the text of every message box and window shown
  std::vector<std::string> forms;     // the form name of every window shown ("system": a box)
  std::vector<unsigned> posted;       // messages posted to the host window
  std::deque<std::string> answers;    // actions for the next windows ("click btYes\n"...)
  uint32_t last_error = 0;
  std::vector<std::string> opened;  // targets the shell was asked to open

  // The host's file list: focused or not, the texts of its selected items (in order) or, with
  // no selection, of its current item (none when empty).
  bool list_focused = false;
  std::string list_class = "TMyListBox";
  bool list_selection = false;
  std::vector<std::string> list_texts;

  // Copy-data requests the plugin sent ("KIND DATA"), and the host's answer to them (none when
  // empty).
  std::vector<std::string> copy_data;
  std::string target_panel;
  void Clear() { *this = {}; }
};

EmulatedHost& Host();

}  // namespace linnet::testing
