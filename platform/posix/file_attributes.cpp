#include <sys/stat.h>

#include "platform/files.h"

namespace linnet::platform {
namespace {

constexpr uint32_t kReadOnly = 0x1;
constexpr uint32_t kNormal = 0x80;
constexpr uint32_t kArchive = 0x20;

}  // namespace

bool SetFileAttributeWord(const std::string& path, uint32_t word) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  mode_t mode = info.st_mode & 07777;
  if (word & kReadOnly)
    mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
  else
    mode |= S_IWUSR;
  return chmod(path.c_str(), mode) == 0;
}

uint32_t FileAttributeWord(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return kNormal;
  // A file as the Windows host would see it after a copy: archived, read-only without write bits.
  return (info.st_mode & S_IWUSR) ? kArchive : (kArchive | kReadOnly);
}

}  // namespace linnet::platform
