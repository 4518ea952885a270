/*
 * Collects the UTF-8 names of the regular files directly in a folder, sorted by byte value; a
 * folder that cannot be opened gives an empty list.
 */
#include <algorithm>
#include <filesystem>

#include "platform/directory.h"

namespace linnet::platform {

std::vector<std::string> ListFileNames(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(
      std::filesystem::path(std::u8string(folder.begin(), folder.end())), ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    // A separate error code keeps one unreadable entry from ending the whole walk.
    std::error_code type_ec;
    if (!it->is_regular_file(type_ec)) continue;
    const std::u8string name = it->path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace linnet::platform
