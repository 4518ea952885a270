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
  void Clear() { *this = {}; }
};

EmulatedHost& Host();

}  // namespace linnet::testing
