/*
 * Tells whether a path lies on a CD or DVD, by the type of the file system that holds it. A folder
 * named in LINNET_CDROM_FOLDER counts as such a drive too and is tested first, by text alone, so
 * paths below it need not exist.
 */
#include <sys/vfs.h>

#include "base/text.h"
#include "platform/drive.h"
#include "platform/environment.h"

namespace linnet::platform {
namespace {

constexpr long kIso9660Magic = 0x9660;
constexpr long kUdfMagic = 0x15013346;

bool InsideFolder(const std::string& path, std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || !StartsWith(path, folder)) return false;
  // The prefix must end at a path boundary: with folder /mnt/cd, /mnt/cd/a is inside but
  // /mnt/cdrom is not. The root needs its own test because its slash is already part of the
  // prefix.
  return path.size() == folder.size() || path[folder.size()] == '/' || folder == "/";
}

}  // namespace

bool IsOnCdRomDrive(const std::string& path) {
  if (const auto folder = GetEnvironment("LINNET_CDROM_FOLDER");
      folder && InsideFolder(path, *folder))
    return true;
  struct statfs info {};
  // A path that cannot be examined, such as a missing file, counts as not on a disc.
  if (statfs(path.c_str(), &info) != 0) return false;
  const long type = static_cast<long>(info.f_type);
  return type == kIso9660Magic || type == kUdfMagic;
}

}  // namespace linnet::platform
