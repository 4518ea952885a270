// Files, addressed by UTF-8 paths.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Copies a file, replacing an existing target.
bool CopyFileReplacing(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
std::optional<std::string> ReadWholeFile(const std::string& path);
bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace linnet::platform
