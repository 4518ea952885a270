#include "platform/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace linnet::platform {

std::string ModuleFileName() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFileName), &info) == 0 || !info.dli_fname) return {};
  // The loader reports the name as it was asked for; make it absolute like the Windows loader.
  char resolved[PATH_MAX];
  if (realpath(info.dli_fname, resolved)) return resolved;
  return info.dli_fname;
}

bool ChangeCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

}  // namespace linnet::platform
