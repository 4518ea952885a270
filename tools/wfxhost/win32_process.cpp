// What the emulator measures of its own process, on Windows.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "tools/wfxhost/emulator.h"

namespace wfxhost {

std::optional<size_t> ResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
  return counters.WorkingSetSize;
}

}  // namespace wfxhost
