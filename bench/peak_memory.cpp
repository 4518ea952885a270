/*
 * Reads single figures from the process's own /proc/self/status, turning kB into MB, and resets
 * the peak by writing to /proc/self/clear_refs.
 */
#include "peak_memory.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace linnet::bench {

bool ResetPeakMemory() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  // The write is buffered until here, so the stream shows whether the system took it only
  // afterwards.
  clear.flush();
  return static_cast<bool>(clear);
}

namespace {

// A "NAME: N kB" line of /proc/self/status, in MB.
double StatusMB(const char* format) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    unsigned long kilobytes = 0;
    if (std::sscanf(line.c_str(), format, &kilobytes) == 1)
      return static_cast<double>(kilobytes) / 1024.0;
  }
  return -1;
}

}  // namespace

double PeakMemoryMB() { return StatusMB("VmHWM: %lu kB"); }
double ResidentMemoryMB() { return StatusMB("VmRSS: %lu kB"); }

}  // namespace linnet::bench
