/*
 * Sets and reads a file's Windows attribute bits by UTF-8 path.
 */
#include <windows.h>

#include "base/utf.h"
#include "platform/files.h"

namespace linnet::platform {
namespace {

// Bits a file may be given: read-only, hidden, system, archive, normal.
constexpr DWORD kSettable = 0xA7;

}  // namespace

bool SetFileAttributeWord(const std::string& path, uint32_t word) {
  const std::u16string wide = Utf8ToUtf16(path);
  DWORD bits = word & kSettable;
  // A word without a settable bit, such as 0x10, ends up as 0 and is replaced by normal.
  if (bits == 0) bits = FILE_ATTRIBUTE_NORMAL;
  return SetFileAttributesW(reinterpret_cast<const wchar_t*>(wide.c_str()), bits) != FALSE;
}

uint32_t FileAttributeWord(const std::string& path) {
  const std::u16string wide = Utf8ToUtf16(path);
  const DWORD bits = GetFileAttributesW(reinterpret_cast<const wchar_t*>(wide.c_str()));
  // A missing or unreadable path reads as a normal file, so the result says nothing about
  // existence.
  return bits == INVALID_FILE_ATTRIBUTES ? FILE_ATTRIBUTE_NORMAL : bits;
}

}  // namespace linnet::platform
