// Files, addressed by UTF-8 paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Copies a file, replacing an existing target.
bool CopyFileReplacing(const std::string& from, const std::string& to);
bool RemoveFile(const std::string& path);
std::optional<std::string> ReadWholeFile(const std::string& path);
// Writes the file whole through a TFileWriter (platform/file_writer.h): the file that was there
// stays unless every byte reached the disk.
bool WriteWholeFile(const std::string& path, std::string_view bytes);
// The size of a regular file; nullopt when there is none.
std::optional<uint64_t> FileSize(const std::string& path);
// What tells that a file was written since it was last looked at: its size and its last write
// time (in the system's own ticks); nullopt when there is no regular file.
struct TFileStamp {
  uint64_t size = 0;
  int64_t written = 0;
  bool operator==(const TFileStamp&) const = default;
};
std::optional<TFileStamp> FileStamp(const std::string& path);
// Whether a file can be made in `folder` (which ends with a separator): tried by making one and
// removing it again, since permissions, ACLs, read-only media and mounts all have their say.
bool FolderIsWritable(const std::string& folder);
// Makes the folder and those above it; true when it exists afterwards.
bool MakeFolders(const std::string& folder);

// Gives a file the host's attribute word (read-only, hidden, system, archive, normal). On Linux
// only the read-only bit has a meaning: it takes away the write permissions.
bool SetFileAttributeWord(const std::string& path, uint32_t word);
// The file's attribute word; 0x80 (normal) where the system has no other to tell.
uint32_t FileAttributeWord(const std::string& path);

}  // namespace linnet::platform
