/*
 * Converts host paths from UTF-16 to the plugin's UTF-8 form and back, exchanging separators where
 * the host uses "/".
 */
#include "plugin/remote_path.h"

#include "base/utf.h"
#include "store/virtual_path.h"

namespace linnet {

bool WrittenWithSlashes([[maybe_unused]] const char16_t* host_path) {
#ifdef _WIN32
  return false;
#else
  return Utf16View(host_path).find(u'/') != std::u16string_view::npos;
#endif
}

std::string RemotePath(const char16_t* host_path) {
  std::string path = Utf16ToUtf8(Utf16View(host_path));
  // Without "/" the path returns before ParentPath, so its end stays as the host wrote it.
  if (!WrittenWithSlashes(host_path)) return path;
  for (char& c : path)
    if (c == '/') c = kVirtualSeparator;
  return ParentPath(path);
}

std::string InHostForm(std::string path, bool slashes) {
  if (slashes)
    for (char& c : path)
      if (c == kVirtualSeparator) c = '/';
  return path;
}

}  // namespace linnet
