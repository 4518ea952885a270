// Listing the files of a folder.
#pragma once

#include <string>
#include <vector>

namespace linnet::platform {

// Names (without folder) of the regular files directly inside `folder`, sorted by byte order so
// that every caller sees the same order on every system. Empty when the folder cannot be read.
std::vector<std::string> ListFileNames(const std::string& folder);

}  // namespace linnet::platform
