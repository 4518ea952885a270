// A file read in pieces from any offset, so that a file of any size is never held whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace linnet::platform {

class TFileReader {
 public:
  // Opens the file at `path` (UTF-8) for reading; IsOpen() says whether that worked.
  explicit TFileReader(const std::string& path);
  TFileReader(const TFileReader&) = delete;
  TFileReader& operator=(const TFileReader&) = delete;

  bool IsOpen() const { return open_; }
  // Appends to `out` up to `size` bytes of the file from `offset`; how many were appended
  // (fewer at the end of the file, none when it cannot be read there). Not thread-safe.
  size_t ReadAt(uint64_t offset, size_t size, std::string& out);

 private:
  std::ifstream in_;
  bool open_;
};

}  // namespace linnet::platform
