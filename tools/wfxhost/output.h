// All of wfxhost's output goes through here: one line at a time, flushed at once, so that the
// plugin's own prints and the emulator's keep their order.
#pragma once

#include <string>

namespace wfxhost {

void PrintLine(const std::string& line);

}  // namespace wfxhost
