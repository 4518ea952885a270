// The desktop services of the Windows backend: processes, the shell's "open", the registry and
// the search path.
#pragma once

#include <optional>
#include <string>

#include "ui/kit/shell.h"

namespace linnet::kit::win32 {

class Win32Shell : public Shell {
 public:
  bool StartProcess(const std::string& command_line) override;
  bool OpenDocument(const std::string& target, const std::string& parameters) override;
  std::optional<std::string> FindOnSearchPath(const std::string& file,
                                              const std::string& extension) override;
};

}  // namespace linnet::kit::win32
