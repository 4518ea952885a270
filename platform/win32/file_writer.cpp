#include "platform/file_writer.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {
namespace {

const wchar_t* Wide(const std::u16string& text) {
  return reinterpret_cast<const wchar_t*>(text.c_str());
}

// The folder of `path` with its final separator, "" for a bare name.
std::u16string FolderOf(const std::u16string& path) {
  const size_t separator = path.find_last_of(u"\\/:");
  return separator == std::u16string::npos ? std::u16string() : path.substr(0, separator + 1);
}

// Whether the target may be replaced: missing, or a disk file that is neither a folder nor
// read-only. Opening the name tells a device (NUL, CON, COM1 and the like, with any extension
// and in any folder) by its file type.
bool ReplaceableTarget(const std::u16string& target) {
  HANDLE handle =
      CreateFileW(Wide(target), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  const bool disk = GetFileType(handle) == FILE_TYPE_DISK;
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = GetFileInformationByHandle(handle, &info) != FALSE;
  CloseHandle(handle);
  return disk && known &&
         !(info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
}

}  // namespace

struct TFileWriter::Impl {
  std::u16string target;
  std::u16string temporary;
  std::string temporary_utf8;
  HANDLE file = INVALID_HANDLE_VALUE;
  bool failed = false;
  bool committed = false;
};

TFileWriter::TFileWriter(const std::string& target) : impl_(std::make_unique<Impl>()) {
  Impl& f = *impl_;
  f.target = Utf8ToUtf16(target);
  if (!ReplaceableTarget(f.target)) {
    f.failed = true;
    return;
  }
  // A short name of its own in the target's folder: the move then stays on one volume, a long
  // target name cannot make it too long, and no device name (NUL.vcf) begins it.
  const std::u16string folder = FolderOf(f.target);
  const std::string stamp =
      std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount64() % 1000000007);
  for (int attempt = 0; attempt < 100 && f.file == INVALID_HANDLE_VALUE; ++attempt) {
    f.temporary = folder + Utf8ToUtf16("~linnet-" + stamp + "-" + std::to_string(attempt) + ".tmp");
    f.file = CreateFileW(Wide(f.temporary), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f.file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
        GetLastError() != ERROR_ALREADY_EXISTS)
      break;
  }
  if (f.file == INVALID_HANDLE_VALUE) {
    f.temporary.clear();
    f.failed = true;
    return;
  }
  f.temporary_utf8 = Utf16ToUtf8(f.temporary);
}

TFileWriter::~TFileWriter() {
  Impl& f = *impl_;
  if (f.file != INVALID_HANDLE_VALUE) CloseHandle(f.file);
  if (!f.committed && !f.temporary.empty()) DeleteFileW(Wide(f.temporary));
}

bool TFileWriter::Write(std::string_view bytes) {
  Impl& f = *impl_;
  while (!f.failed && !bytes.empty()) {
    const DWORD piece = bytes.size() > 0x40000000 ? 0x40000000 : static_cast<DWORD>(bytes.size());
    DWORD written = 0;
    if (!WriteFile(f.file, bytes.data(), piece, &written, nullptr) || written == 0) {
      f.failed = true;
      break;
    }
    bytes.remove_prefix(written);
  }
  return !f.failed;
}

bool TFileWriter::Commit() {
  Impl& f = *impl_;
  if (f.failed || f.file == INVALID_HANDLE_VALUE || f.committed) return false;
  const bool flushed = FlushFileBuffers(f.file) != FALSE;
  const bool closed = CloseHandle(f.file) != FALSE;
  f.file = INVALID_HANDLE_VALUE;
  // The target may have changed while the file was written.
  if (!flushed || !closed || !ReplaceableTarget(f.target) ||
      !MoveFileExW(Wide(f.temporary), Wide(f.target),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    f.failed = true;
    return false;
  }
  f.committed = true;
  f.temporary.clear();
  f.temporary_utf8.clear();
  return true;
}

const std::string& TFileWriter::TemporaryPath() const { return impl_->temporary_utf8; }

}  // namespace linnet::platform
