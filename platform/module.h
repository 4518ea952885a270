// The plugin module's own file and the process's current directory.
#pragma once

#include <string>

namespace linnet::platform {

// Separator of the file system's paths: "\" on Windows, "/" on Linux.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Full path (UTF-8) of the module that holds this code: the plugin DLL or shared object, or the
// executable when the code is linked into one (tests). Empty when the loader cannot tell.
std::string ModuleFileName();

bool ChangeCurrentDirectory(const std::string& path);

}  // namespace linnet::platform
