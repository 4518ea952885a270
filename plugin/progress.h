// Progress reports to the host during long copies; the host's answer says whether to go on.
#pragma once

#include <string>

namespace linnet {

// Calls the UTF-16 progress callback when the host gave one, else the ANSI one with the names in
// the ANSI code page; 0 when there is none. A result of 1 means the user asked to abort.
int ReportProgress(const std::string& source, const std::string& target, int percent);

}  // namespace linnet
