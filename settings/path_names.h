// Paths of the system the plugin runs on: the module's own files, the local files the host
// copies to and from, programs named in the settings. Split at the separators of that system
// ("\", "/" and a drive's ":" on Windows; "/" elsewhere). The plugin's own virtual paths are
// store/virtual_path.h.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

// The folder of `path` with its trailing separator ("C:\Plugins\Linnet.wfx" gives "C:\Plugins\");
// "" when the path names no folder.
std::string FileFolder(std::string_view path);
// `folder` with a separator at its end, added when missing ("" stays "").
std::string WithFinalSeparator(std::string_view folder);
// The name after the last separator.
std::string_view FileName(std::string_view path);
// The extension from the last "." of the name ("" when there is none).
std::string_view FileExtension(std::string_view path);
// The name without its extension.
std::string FileBaseName(std::string_view path);
// `path` with the extension of its name replaced by `extension` (".ini"), or with it appended.
std::string ChangeFileExtension(std::string_view path, std::string_view extension);

}  // namespace linnet
