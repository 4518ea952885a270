// A file written beside its target and put in the target's place whole, so that the file that
// was there survives any failure on the way (a full disk, a crash, a write error): the bytes go
// to a temporary file in the target's folder, Commit() flushes them to the disk and replaces the
// target with it in one step (POSIX: fsync and rename; Windows: MoveFileExW with
// MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH), and the destructor removes the temporary
// file unless Commit() put it in place.
//
// Only a disk file is ever replaced: a target that is a device (a character device on POSIX;
// on Windows anything GetFileType does not call FILE_TYPE_DISK, such as NUL, CON or COM1), a
// folder, or a file that may not be written (read-only) makes the writer fail before anything
// is written, and Commit() returns false. A symbolic link is followed: the file it names is
// replaced and the link stays. The replacement keeps the permission bits of the file it
// replaces (POSIX).
//
// A large file need not be held whole: Write() takes it piece by piece. Not thread-safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace linnet::platform {

class TFileWriter {
 public:
  explicit TFileWriter(const std::string& target);
  ~TFileWriter();
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  // False once the temporary file could not be made or a piece not be written; later pieces
  // are dropped.
  bool Write(std::string_view bytes);
  // Puts what was written in the target's place; true when every piece was written, flushed and
  // the target replaced. After false the target is as it was. Once only.
  bool Commit();
  // The temporary file's path while it exists ("" before it is made and after Commit).
  const std::string& TemporaryPath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace linnet::platform
