// A minimal stand-in for the host's window system inside the plugin tests: it records what the
// module shows and posts (the module finds these functions in the test executable).
#pragma once

#include <string>
#include <vector>

namespace linnet::testing {

struct EmulatedHost {
  std::vector<std::string> messages;  // "caption | text" of every system message box
  std::vector<unsigned> posted;       // messages posted to the host window
  void Clear() { *this = {}; }
};

EmulatedHost& Host();

}  // namespace linnet::testing
