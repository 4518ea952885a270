// The host's remote paths (paths inside the plugin's drive) in the plugin's own form
// (store/virtual_path.h), at the exported functions. File managers on Linux write them with
// "/" ("/", "/Friends/", "/Friends/Anna.vcf"): the Linux build takes "/" as well as "\" and
// hands a path back in the form it was given. The Windows host writes "\" only, and there "/"
// stays a character that names may not hold. Names hold neither separator, so the conversion
// loses nothing.
#pragma once

#include <string>

namespace linnet {

// The path the host passed (null reads as empty) in the plugin's form. On Linux every "/" is a
// "\", and a "/" at the end of a folder's path is dropped ("/Friends/" names the folder).
std::string RemotePath(const char16_t* host_path);
// Whether the host wrote `host_path` with "/" (never on Windows).
bool WrittenWithSlashes(const char16_t* host_path);
// `path`, in the plugin's form, as the host writes paths: with "/" when `slashes`.
std::string InHostForm(std::string path, bool slashes);

}  // namespace linnet
