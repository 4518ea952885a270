#include "platform/environment.h"

#include <cstdlib>

namespace linnet::platform {

std::optional<std::string> GetEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::optional<std::string> UserDataFolder() {
  if (auto xdg = GetEnvironment("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/')
    return *xdg + (xdg->back() == '/' ? "" : "/");
  if (auto home = GetEnvironment("HOME"); home && !home->empty())
    return *home + (home->back() == '/' ? "" : "/") + ".local/share/";
  return std::nullopt;
}

}  // namespace linnet::platform
