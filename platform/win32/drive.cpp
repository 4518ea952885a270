#include <windows.h>

#include "base/utf.h"
#include "platform/drive.h"

namespace linnet::platform {
namespace {

// The drive part of a path with a trailing backslash, as GetDriveType wants it: "C:\" or
// "\\server\share\"; empty when the path names no drive.
std::string DriveRoot(const std::string& path) {
  if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + "\\";
  if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') &&
      (path[1] == '\\' || path[1] == '/')) {
    const size_t server_end = path.find_first_of("\\/", 2);
    if (server_end == std::string::npos) return {};
    const size_t share_end = path.find_first_of("\\/", server_end + 1);
    return path.substr(0, share_end == std::string::npos ? path.size() : share_end) + "\\";
  }
  return {};
}

}  // namespace

bool IsOnCdRomDrive(const std::string& path) {
  const std::string root = DriveRoot(path);
  if (root.empty()) return false;
  const std::u16string wide = Utf8ToUtf16(root);
  return GetDriveTypeW(reinterpret_cast<const wchar_t*>(wide.c_str())) == DRIVE_CDROM;
}

}  // namespace linnet::platform
