// Environment variables.
#pragma once

#include <optional>
#include <string>

namespace linnet::platform {

std::optional<std::string> GetEnvironment(const std::string& name);

// Replaces every %NAME% by the variable's value; unknown names and a lone "%" stay as they are.
std::string ExpandEnvironment(const std::string& text);

}  // namespace linnet::platform
