// Files, addressed by UTF-8 paths.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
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
bool WriteWholeFile(const std::string& path, std::string_view bytes);

// A file written piece by piece, replacing what was there: a large export need not be held
// whole in memory.
class TFileWriter {
 public:
  explicit TFileWriter(const std::string& path);
  ~TFileWriter();
  TFileWriter(const TFileWriter&) = delete;
  TFileWriter& operator=(const TFileWriter&) = delete;

  // False once the file could not be opened or a piece not be written.
  bool Write(std::string_view bytes);
  // Closes the file; true when it was opened and every piece was written.
  bool Close();

 private:
  std::unique_ptr<std::ofstream> out_;
};

// Gives a file the host's attribute word (read-only, hidden, system, archive, normal). On Linux
// only the read-only bit has a meaning: it takes away the write permissions.
bool SetFileAttributeWord(const std::string& path, uint32_t word);
// The file's attribute word; 0x80 (normal) where the system has no other to tell.
uint32_t FileAttributeWord(const std::string& path);

}  // namespace linnet::platform
