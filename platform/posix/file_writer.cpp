#include "platform/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>

namespace linnet::platform {
namespace {

// The folder of `path` with its final "/", "./" for a bare name.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// The file a link names, followed to its end; `path` itself when it is no link.
std::string FollowLinks(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  // A dangling link gets its file made where it points.
  if (realpath(path.c_str(), resolved)) return resolved;
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlink(path.c_str(), target.data(), target.size());
  if (length <= 0) return path;
  target.resize(static_cast<size_t>(length));
  return target.front() == '/' ? target : FolderOf(path) + target;
}

// Whether the target may be replaced: missing, or a regular file with a write permission.
bool ReplaceableTarget(const std::string& target, mode_t* mode) {
  struct stat info {};
  if (stat(target.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) return false;
  if (!(info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return false;
  *mode = info.st_mode & 07777;
  return true;
}

}  // namespace

struct TFileWriter::Impl {
  std::string target;
  std::string temporary;
  int fd = -1;
  bool failed = false;
  bool committed = false;
};

TFileWriter::TFileWriter(const std::string& target) : impl_(std::make_unique<Impl>()) {
  Impl& f = *impl_;
  f.target = FollowLinks(target);
  mode_t mode = 0;
  if (!ReplaceableTarget(f.target, &mode)) {
    f.failed = true;
    return;
  }
  // A short name of its own in the target's folder: the rename then stays on one file system,
  // and a long target name cannot make it too long.
  const std::string folder = FolderOf(f.target);
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  for (int attempt = 0; attempt < 100 && f.fd < 0; ++attempt) {
    f.temporary = folder + "~linnet-" + std::to_string(getpid()) + "-" +
                  std::to_string(stamp % 1000000007) + "-" + std::to_string(attempt) + ".tmp";
    f.fd = open(f.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (f.fd < 0 && errno != EEXIST) break;
  }
  if (f.fd < 0) {
    f.temporary.clear();
    f.failed = true;
    return;
  }
  if (mode != 0) fchmod(f.fd, mode);
}

TFileWriter::~TFileWriter() {
  Impl& f = *impl_;
  if (f.fd >= 0) close(f.fd);
  if (!f.committed && !f.temporary.empty()) unlink(f.temporary.c_str());
}

bool TFileWriter::Write(std::string_view bytes) {
  Impl& f = *impl_;
  while (!f.failed && !bytes.empty()) {
    const ssize_t written = write(f.fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      f.failed = true;
      break;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return !f.failed;
}

bool TFileWriter::Commit() {
  Impl& f = *impl_;
  if (f.failed || f.fd < 0 || f.committed) return false;
  const bool synced = fsync(f.fd) == 0;
  const bool closed = close(f.fd) == 0;
  f.fd = -1;
  mode_t mode = 0;
  // The target may have changed while the file was written.
  if (!synced || !closed || !ReplaceableTarget(f.target, &mode) ||
      rename(f.temporary.c_str(), f.target.c_str()) != 0) {
    f.failed = true;
    return false;
  }
  f.committed = true;
  f.temporary.clear();
  // The new name reaches the disk with the folder.
  const int folder = open(FolderOf(f.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
  return true;
}

const std::string& TFileWriter::TemporaryPath() const { return impl_->temporary; }

}  // namespace linnet::platform
