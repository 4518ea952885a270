// The shell of the headless backend: nothing is ever started or opened. Process starts and
// opens are recorded (and handed to the host emulator's LinnetEmuShellOpen when the program
// that loaded us exports it: a process start as an open of its program with the arguments);
// search-path results come from what the test set.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/kit/shell.h"

namespace linnet::kit::headless {

class HeadlessShell : public Shell {
 public:
  bool StartProcess(const std::string& command_line) override;
  bool OpenDocument(const std::string& target, const std::string& parameters) override;
  std::optional<std::string> FindOnSearchPath(const std::string& file,
                                              const std::string& extension) override;

  // What the windows started and opened, in order.
  const std::vector<std::string>& StartedProcesses() const { return started_; }
  const std::vector<std::pair<std::string, std::string>>& OpenedDocuments() const {
    return opened_;
  }
  // Whether starting a process succeeds (it does unless a test says otherwise).
  void SetStartSucceeds(bool succeeds) { start_succeeds_ = succeeds; }
  // Answers FindOnSearchPath(file, ...) with `path`.
  void SetSearchResult(const std::string& file, const std::string& path);

 private:
  std::vector<std::string> started_;
  std::vector<std::pair<std::string, std::string>> opened_;
  bool start_succeeds_ = true;
  std::map<std::string, std::string> search_;
};

// Splits a command line the way Windows programs read their arguments: the program (quotes
// removed) and the rest as written.
std::pair<std::string, std::string> SplitCommandLine(const std::string& command_line);

}  // namespace linnet::kit::headless
