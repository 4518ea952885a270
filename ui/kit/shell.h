// What the windows ask of the desktop besides windows: starting programs, the shell's "open",
// and the registry values and search path that decide which program to start.
//
// kit/win32 does the real thing; kit/headless records every start and open and answers registry
// and search-path questions from values the tests set, so nothing is ever executed in tests.
#pragma once

#include <optional>
#include <string>

namespace linnet::kit {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine };

class Shell {
 public:
  virtual ~Shell() = default;

  // Starts `command_line` (a program path, usually quoted, and its arguments) as a new process,
  // directly, never through a command interpreter, and does not wait for it. False when the
  // process could not be started.
  virtual bool StartProcess(const std::string& command_line) = 0;

  // Opens a document or address ("mailto:...", a file) as the shell's "open" verb does.
  virtual bool OpenDocument(const std::string& target, const std::string& parameters) = 0;

  // The default value of a registry key, when the key and a text value exist.
  virtual std::optional<std::string> RegistryDefaultValue(RegistryRoot root,
                                                          const std::string& key) = 0;

  // Looks for `file` along the system's search path, adding `extension` (".exe") when the name
  // has none; the full path when found.
  virtual std::optional<std::string> FindOnSearchPath(const std::string& file,
                                                      const std::string& extension) = 0;
};

}  // namespace linnet::kit
