/*
 * Plays registry reads from the text file named by LINNET_REGISTRY_FILE, reading it again at every
 * call and returning the first line whose name matches.
 */
#include "platform/registry.h"

#include "base/text.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace linnet::platform {

std::optional<std::string> ReadRegistryString(RegistryRoot root, const std::string& key,
                                              const std::string& value_name) {
  const auto file = GetEnvironment("LINNET_REGISTRY_FILE");
  if (!file || file->empty()) return std::nullopt;
  const auto bytes = ReadWholeFile(*file);
  if (!bytes) return std::nullopt;
  std::string path = key;
  while (!path.empty() && path.front() == '\\') path.erase(0, 1);
  // Key "\SYSTEM\A" with value name "V" under the machine root becomes "HKLM\SYSTEM\A\V", the form
  // in which the lines are written.
  const std::string wanted =
      std::string(root == RegistryRoot::kLocalMachine ? "HKLM\\" : "HKCU\\") + path + "\\" +
      value_name;
  for (std::string line : Split(*bytes, "\n")) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    // The name is trimmed before comparing, but the data is returned with its blanks. The line is
    // split at the first "=", so data may contain more of them.
    if (EqualsIgnoreCase(Trim(std::string_view(line).substr(0, eq)), wanted))
      return line.substr(eq + 1);
  }
  return std::nullopt;
}

}  // namespace linnet::platform
