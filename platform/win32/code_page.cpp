/*
 * Converts text between UTF-8 and a Windows code page, with UTF-16 as the middle step. Each
 * direction calls the system twice, first to size the output and then to fill it. The input bytes
 * come back unchanged when the code page is UTF-8, the text is empty or the sizing call fails.
 */
#include "platform/code_page.h"

#include <windows.h>

#include "base/utf.h"

namespace linnet::platform {

unsigned AnsiCodePage() { return GetACP(); }

bool IsCodePageSupported(unsigned code_page) { return IsValidCodePage(code_page) != FALSE; }

std::string CodePageToUtf8(unsigned code_page, std::string_view bytes) {
  if (code_page == kCodePageUtf8 || bytes.empty()) return std::string(bytes);
  // An explicit length, not -1, keeps a terminating zero out of the count.
  const int n =
      MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  if (n <= 0) return std::string(bytes);
  std::u16string wide(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()),
                      reinterpret_cast<wchar_t*>(wide.data()), n);
  return Utf16ToUtf8(wide);
}

std::string Utf8ToCodePage(unsigned code_page, std::string_view text, bool* lossy) {
  if (lossy) *lossy = false;
  if (code_page == kCodePageUtf8 || text.empty()) return std::string(text);
  const std::u16string wide = Utf8ToUtf16(text);
  const auto* w = reinterpret_cast<const wchar_t*>(wide.data());
  const int wn = static_cast<int>(wide.size());
  BOOL used_default = FALSE;
  const int n = WideCharToMultiByte(code_page, 0, w, wn, nullptr, 0, "?", &used_default);
  if (n <= 0) return std::string(text);
  std::string out(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(code_page, 0, w, wn, out.data(), n, "?", &used_default);
  // Set only when a character became "?"; with flags 0 the system may also pick a similar
  // character, which does not count as lossy.
  if (lossy) *lossy = used_default != FALSE;
  return out;
}

}  // namespace linnet::platform
