#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/file_writer.h"
#include "platform/files.h"

namespace linnet::platform {
namespace {

// A char8_t string makes the path constructor read the bytes as UTF-8; plain char would be taken
// in the system's narrow encoding on Windows.
std::filesystem::path ToPath(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(ToPath(path), ec);
}

bool DirectoryExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_directory(ToPath(path), ec);
}

bool CopyFileReplacing(const std::string& from, const std::string& to) {
  std::error_code ec;
  return std::filesystem::copy_file(ToPath(from), ToPath(to),
                                    std::filesystem::copy_options::overwrite_existing, ec);
}

// False both on an error and when nothing was there to remove.
bool RemoveFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::remove(ToPath(path), ec);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(ToPath(path), std::ios::binary);
  if (!in) return std::nullopt;
  // One read of the size the file has now; a file that grows meanwhile is read on in chunks.
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(ToPath(path), ec);
  // The extra byte makes the first read run into the end of the file: for 10 bytes it asks for 11,
  // gets 10, and the loop ends after one pass.
  size_t chunk = ec ? 64 * 1024 : static_cast<size_t>(size) + 1;
  std::string bytes;
  while (in) {
    const size_t at = bytes.size();
    bytes.resize(at + chunk);
    in.read(bytes.data() + at, static_cast<std::streamsize>(chunk));
    bytes.resize(at + static_cast<size_t>(in.gcount()));
    chunk = 64 * 1024;
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes) {
  TFileWriter file(path);
  return file.Write(bytes) && file.Commit();
}

bool FolderIsWritable(const std::string& folder) {
  TFileWriter probe(folder + "probe");
  return !probe.TemporaryPath().empty();  // the writer removes it
}

bool MakeFolders(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(ToPath(folder), ec);
  return std::filesystem::is_directory(ToPath(folder), ec);
}

std::optional<uint64_t> FileSize(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = ToPath(path);
  if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(p, ec);
  if (ec) return std::nullopt;
  return static_cast<uint64_t>(size);
}

std::optional<TFileStamp> FileStamp(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path p = ToPath(path);
  const auto status = std::filesystem::status(p, ec);
  if (ec || !std::filesystem::is_regular_file(status)) return std::nullopt;
  TFileStamp stamp;
  stamp.size = static_cast<uint64_t>(std::filesystem::file_size(p, ec));
  if (ec) return std::nullopt;
  const auto written = std::filesystem::last_write_time(p, ec);
  if (ec) return std::nullopt;
  stamp.written = static_cast<int64_t>(written.time_since_epoch().count());
  return stamp;
}

}  // namespace linnet::platform
