/*
 * Carries text between ANSI byte strings and UTF-16, passing through UTF-8 both ways.
 */
#include "plugin/ansi_bridge.h"

#include "base/utf.h"
#include "platform/code_page.h"

namespace linnet {

std::u16string AnsiToUtf16(const char* text, size_t max_units) {
  if (!text) return {};
  std::u16string wide = Utf8ToUtf16(platform::AnsiToUtf8(text));
  if (wide.size() > max_units) {
    size_t n = max_units;
    // A cut right after a high surrogate would leave half a character, so it moves one unit back.
    if (n > 0 && wide[n - 1] >= 0xD800 && wide[n - 1] <= 0xDBFF) --n;
    wide.resize(n);
  }
  return wide;
}

void Utf16ToAnsiBuffer(std::u16string_view text, char* buffer, size_t size) {
  CopyToByteBuffer(platform::Utf8ToAnsi(Utf16ToUtf8(text)), buffer, size);
}

}  // namespace linnet
