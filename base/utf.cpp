/*
 * Converts text between UTF-8 and UTF-16 one code point at a time and copies results into fixed
 * buffers. Utf8ToUtf16 and Utf16Length share DecodeUtf8, so the measured length matches the
 * converted text even for malformed input. DecodeUtf8 moves the caller's index forward by at least
 * one byte on every path, which is what ends their loops.
 */
#include "base/utf.h"

#include <algorithm>

namespace linnet {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point starting at text[i] and advances i; invalid sequences yield U+FFFD and
// consume one byte so the rest of the text is still read.
char32_t DecodeUtf8(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  int extra = 0;
  char32_t cp = 0;
  // The smallest code point that needs this many bytes; a lower result is an overlong form, such
  // as C0 80 for zero.
  char32_t min = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // The last continuation byte sits at i + extra, so this rejects a sequence cut off by the end of
  // the text before it is read.
  if (i + extra >= text.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[i + k]);
    if ((c & 0xC0) != 0x80) {
      // Skips the lead byte alone, so the byte that broke the sequence is decoded in its own
      // right: C3 41 gives U+FFFD and then "A".
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // Well-formed bits can still be an overlong form, a value beyond Unicode or a surrogate, which
  // UTF-8 does not allow.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: a byte yields at most one unit, and four-byte sequences yield two.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = DecodeUtf8(text, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper ten bits 0x3D give D83D and its lower ten bits
      // 0x200 give DE00.
      out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (IsHighSurrogate(u) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      // The low surrogate is already used; without this step it would be read again as a lone one
      // and add a U+FFFD.
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::u16string_view Utf16View(const char16_t* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  size_t i = 0;
  while (i < text.size()) units += DecodeUtf8(text, i) >= 0x10000 ? 2 : 1;
  return units;
}

bool CopyToUtf16Buffer(std::u16string_view text, char16_t* buffer, size_t units) {
  // With no room even for the terminator nothing is written, and only an empty text counts as
  // complete.
  if (!buffer || units == 0) return text.empty();
  size_t n = std::min(text.size(), units - 1);
  // A letter and a surrogate pair going into 3 units leave n = 2, which ends on the high half; n
  // drops to 1.
  if (n < text.size() && n > 0 && IsHighSurrogate(text[n - 1])) --n;
  text.copy(buffer, n);
  buffer[n] = 0;
  return n == text.size();
}

// Cuts at any byte, which is why the text must be single-byte; a multi-byte character could be
// split.
bool CopyToByteBuffer(std::string_view text, char* buffer, size_t size) {
  if (!buffer || size == 0) return text.empty();
  const size_t n = std::min(text.size(), size - 1);
  text.copy(buffer, n);
  buffer[n] = 0;
  return n == text.size();
}

}  // namespace linnet
