// Reading string values of the system registry.
//
// On Windows these are the registry functions. Linux has no registry: every read finds nothing,
// unless the environment variable LINNET_REGISTRY_FILE names a UTF-8 text file of lines
// "ROOT\key path\value name=data" (ROOT is HKLM or HKCU, names compared without regard to ASCII
// case), which tests and the host emulator use to play a registry, e.g.
//   HKLM\SYSTEM\CurrentControlSet\Control\Nls\Language\Default=0419
#pragma once

#include <optional>
#include <string>

namespace linnet::platform {

enum class RegistryRoot { kLocalMachine, kCurrentUser };

// The string value `value_name` of the key `key` (a path below the root; a leading "\" is
// allowed), or nullopt when the key or value does not exist or holds no string.
std::optional<std::string> ReadRegistryString(RegistryRoot root, const std::string& key,
                                              const std::string& value_name);

}  // namespace linnet::platform
