/*
 * Reads one string from an INI file through the Windows profile call, with UTF-8 on the outside
 * and UTF-16 within.
 */
#include <windows.h>

#include <vector>

#include "base/utf.h"
#include "platform/profile.h"

namespace linnet::platform {

std::string ReadProfileString(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& default_value,
                              size_t buffer_units) {
  // The size counts UTF-16 units including the terminating zero: with 10, at most 9 units of the
  // value come back and the rest is cut.
  if (buffer_units == 0) return {};
  const std::u16string wfile = Utf8ToUtf16(file);
  const std::u16string wsection = Utf8ToUtf16(section);
  const std::u16string wkey = Utf8ToUtf16(key);
  const std::u16string wdefault = Utf8ToUtf16(default_value);
  std::vector<wchar_t> buffer(buffer_units, L'\0');
  // c_str() is never null, so an empty section or key is looked up as a name and does not request
  // a list of all names.
  const DWORD n = GetPrivateProfileStringW(reinterpret_cast<const wchar_t*>(wsection.c_str()),
                                           reinterpret_cast<const wchar_t*>(wkey.c_str()),
                                           reinterpret_cast<const wchar_t*>(wdefault.c_str()),
                                           buffer.data(), static_cast<DWORD>(buffer_units),
                                           reinterpret_cast<const wchar_t*>(wfile.c_str()));
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(buffer.data()), n));
}

}  // namespace linnet::platform
