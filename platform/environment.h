// Environment variables.
#pragma once

#include <optional>
#include <string>

namespace linnet::platform {

std::optional<std::string> GetEnvironment(const std::string& name);

// The user's own folder for application data, with its final separator: %APPDATA% on Windows,
// $XDG_DATA_HOME or ~/.local/share elsewhere; nullopt when the environment names none.
std::optional<std::string> UserDataFolder();

// Replaces every %NAME% by the variable's value; unknown names and a lone "%" stay as they are.
std::string ExpandEnvironment(const std::string& text);

}  // namespace linnet::platform
