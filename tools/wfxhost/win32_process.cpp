// What the emulator measures of its own process, on Windows.
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <vector>

#include "tools/wfxhost/emulator.h"

namespace wfxhost {
namespace {

// The free blocks the process's heaps keep committed for reuse.
size_t FreeHeapBytes() {
  std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr) + 8);
  heaps.resize(GetProcessHeaps(static_cast<DWORD>(heaps.size()), heaps.data()));
  size_t free_bytes = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry)) {
      const WORD kinds =
          PROCESS_HEAP_ENTRY_BUSY | PROCESS_HEAP_REGION | PROCESS_HEAP_UNCOMMITTED_RANGE;
      if (!(entry.wFlags & kinds)) free_bytes += entry.cbData;
    }
    HeapUnlock(heap);
  }
  return free_bytes;
}

}  // namespace

std::optional<size_t> ResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
  // The heaps keep freed blocks committed (and mostly resident) for the next allocations; what
  // they keep is not what the process holds.
  const size_t kept = FreeHeapBytes();
  return counters.WorkingSetSize > kept ? counters.WorkingSetSize - kept : 0;
}

std::optional<size_t> PeakResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return std::nullopt;
  return counters.PeakWorkingSetSize;
}

}  // namespace wfxhost
