// Helpers on the names of local files the host passes (Windows paths; "/" is accepted too, so
// the same code serves the Linux build).
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// The folder part with its trailing separator ("" when there is none).
std::string LocalFolder(std::string_view path);
std::string_view LocalFileName(std::string_view path);
// The file name without its extension.
std::string LocalBaseName(std::string_view path);
// The extension from the last "." of the file name ("" when there is none).
std::string_view LocalExtension(std::string_view path);

}  // namespace linnet
