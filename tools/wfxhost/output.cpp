/*
 * Writes a line with its newline to standard output and flushes it.
 */
#include "tools/wfxhost/output.h"

#include <cstdio>

namespace wfxhost {

void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace wfxhost
