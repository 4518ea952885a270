/*
 * Reads an environment variable into an own copy, keeping an unset one (nullopt) apart from one
 * set to an empty string.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace linnet::platform {

std::optional<std::string> GetEnvironment(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace linnet::platform
