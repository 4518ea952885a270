// The ANSI code page and conversions between code pages and UTF-8.
//
// On Windows the ANSI code page is the system's (GetACP). On Linux it is windows-1252 unless the
// environment variable LINNET_ANSI_CODEPAGE names another number (tests use 1251 for Cyrillic
// files); the conversions go through iconv there.
//
// Decoding never fails: bytes that are not valid in the code page become U+FFFD. Encoding
// replaces characters the code page cannot represent by "?" and reports that through `lossy`.
#pragma once

#include <string>
#include <string_view>

namespace linnet::platform {

inline constexpr unsigned kCodePageUtf8 = 65001;

unsigned AnsiCodePage();
bool IsCodePageSupported(unsigned code_page);

std::string CodePageToUtf8(unsigned code_page, std::string_view bytes);
std::string Utf8ToCodePage(unsigned code_page, std::string_view text, bool* lossy = nullptr);

inline std::string AnsiToUtf8(std::string_view bytes) {
  return CodePageToUtf8(AnsiCodePage(), bytes);
}
inline std::string Utf8ToAnsi(std::string_view text, bool* lossy = nullptr) {
  return Utf8ToCodePage(AnsiCodePage(), text, lossy);
}

}  // namespace linnet::platform
