// What the windows ask of the desktop besides windows: starting programs, the shell's "open",
// and the search path that decides which program to start. (Registry values are a platform
// service: platform/registry.h.)
//
// kit/win32 does the real thing; kit/headless records every start and open and answers
// search-path questions from values the tests set, so nothing is ever executed in tests.
#pragma once

#include <optional>
#include <string>

namespace linnet::kit {

class Shell {
 public:
  virtual ~Shell() = default;

  // Starts `command_line` (a program path, usually quoted, and its arguments) as a new process,
  // directly, never through a command interpreter, and does not wait for it. False when the
  // process could not be started.
  virtual bool StartProcess(const std::string& command_line) = 0;

  // Opens a document or address ("mailto:...", a file) as the shell's "open" verb does.
  virtual bool OpenDocument(const std::string& target, const std::string& parameters) = 0;

  // Looks for `file` along the system's search path, adding `extension` (".exe") when the name
  // has none; the full path when found.
  virtual std::optional<std::string> FindOnSearchPath(const std::string& file,
                                                      const std::string& extension) = 0;
};

}  // namespace linnet::kit
