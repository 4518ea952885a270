// UTF-8 text as the wide strings of the Win32 functions, and back.
#pragma once

#include <string>
#include <string_view>

#include "base/utf.h"

namespace linnet::platform {

inline std::wstring Wide(std::string_view text) {
  const std::u16string wide = Utf8ToUtf16(text);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string Narrow(const wchar_t* text, size_t length) {
  return Utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

inline std::string Narrow(const wchar_t* text) {
  return text ? Narrow(text, std::char_traits<wchar_t>::length(text)) : std::string();
}

}  // namespace linnet::platform
