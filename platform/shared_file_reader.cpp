#include "platform/file_reader.h"

#include <filesystem>

namespace linnet::platform {

TFileReader::TFileReader(const std::string& path)
    : in_(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary),
      open_(in_.is_open()) {}

size_t TFileReader::ReadAt(uint64_t offset, size_t size, std::string& out) {
  if (!open_) return 0;
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(offset));
  if (!in_) return 0;
  const size_t at = out.size();
  out.resize(at + size);
  in_.read(out.data() + at, static_cast<std::streamsize>(size));
  const auto read = static_cast<size_t>(in_.gcount());
  out.resize(at + read);
  return read;
}

}  // namespace linnet::platform
