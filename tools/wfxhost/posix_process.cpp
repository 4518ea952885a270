// What the emulator measures of its own process, on Linux.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

#include "tools/wfxhost/emulator.h"

namespace wfxhost {

std::optional<size_t> ResidentBytes() {
  // The C library keeps freed memory for reuse, and gives back to the system only what lies at
  // the top of its heap; asked first, it gives back every free page, so what is left resident
  // is what the process holds.
  malloc_trim(0);
  // The second number of statm: resident pages.
  std::FILE* file = std::fopen("/proc/self/statm", "r");
  if (!file) return std::nullopt;
  unsigned long size = 0, resident = 0;
  const bool read = std::fscanf(file, "%lu %lu", &size, &resident) == 2;
  std::fclose(file);
  if (!read) return std::nullopt;
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

std::optional<size_t> PeakResidentBytes() {
  std::FILE* file = std::fopen("/proc/self/status", "r");
  if (!file) return std::nullopt;
  char line[256];
  std::optional<size_t> peak;
  while (!peak && std::fgets(line, sizeof line, file)) {
    unsigned long kilobytes = 0;
    if (std::sscanf(line, "VmHWM: %lu kB", &kilobytes) == 1) peak = size_t{kilobytes} << 10;
  }
  std::fclose(file);
  return peak;
}

}  // namespace wfxhost
