// Parts of file paths, split at the separators of the system the plugin runs on ("\" and "/" on
// Windows, "/" elsewhere).
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// The folder of `path` with a trailing separator ("C:\Plugins\Linnet.wfx" gives "C:\Plugins\").
std::string FileFolder(std::string_view path);
// The name after the last separator.
std::string FileNamePart(std::string_view path);
// The name without folder and without its extension.
std::string FileBaseName(std::string_view path);
// `path` with the extension of its name replaced by `extension` (".ini"), or with it appended.
std::string ChangeFileExtension(std::string_view path, std::string_view extension);

}  // namespace linnet
