/*
 * Decodes, checks and converts text between UTF-8 and UTF-16, without shared state. ReadUtf8 is
 * the one judge of well-formed sequences; the validating, repairing and converting functions all
 * go through it and differ in how they treat its 0. AsciiPrefix lets the checking and repairing
 * loops skip plain ASCII quickly. The buffer functions at the end copy already converted text and
 * report whether it fitted.
 */
#include "base/utf.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace linnet {
namespace {

// The code point at text[i], advancing i; a malformed sequence gives U+FFFD and consumes one
// byte, so the rest of the text is still read.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  // ReadUtf8 may leave cp unset or half built when it returns 0, so n decides before cp is used.
  char32_t cp;
  const size_t n = ReadUtf8(text.substr(i), cp);
  i += n == 0 ? 1 : n;
  return n == 0 ? kReplacementCharacter : cp;
}

bool IsHighSurrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLowSurrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

size_t ReadUtf8(std::string_view text, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) {
    cp = lead;
    return 1;
  }
  // The lead byte gives the number of continuation bytes and the smallest code point that needs
  // this length; anything below min is an overlong form, such as C0 80 for 0.
  size_t extra;
  char32_t min;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    // A continuation byte in lead position, or a byte from 0xF8 up.
    return 0;
  }
  if (text.size() <= extra) return 0;
  for (size_t k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(text[k]);
    if ((c & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 over 0x82 to 0x20AC.
    cp = cp << 6 | (c & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return extra + 1;
}

// The caller must pass a valid code point, as surrogates are not checked here; Utf16ToUtf8
// replaces lone ones first.
void AppendUtf8(char32_t cp, std::string& out) {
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

size_t AsciiPrefix(std::string_view text) {
  // Eight bytes at a time: text is mostly ASCII, and long values (photos, notes) are common.
  size_t i = 0;
  for (uint64_t word; i + 8 <= text.size(); i += 8) {
    // memcpy reads the word at any alignment. The mask tests the top bit of all eight bytes; the
    // byte loop afterwards finds the exact place and handles the tail.
    std::memcpy(&word, text.data() + i, 8);
    if (word & 0x8080808080808080ull) break;
  }
  while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
  return i;
}

bool IsAscii(std::string_view text) { return AsciiPrefix(text) == text.size(); }

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    text.remove_prefix(AsciiPrefix(text));
    if (text.empty()) break;
    char32_t cp;
    const size_t n = ReadUtf8(text, cp);
    if (n == 0) return false;
    text.remove_prefix(n);
  }
  return true;
}

void AppendValidUtf8(std::string_view bytes, std::string& out) {
  // Valid bytes are appended in runs; only a broken sequence interrupts a run.
  size_t run = 0;
  // Bytes from run up to i are checked but not yet appended.
  size_t i = 0;
  while (i < bytes.size()) {
    i += AsciiPrefix(bytes.substr(i));
    if (i == bytes.size()) break;
    char32_t cp;
    const size_t n = ReadUtf8(bytes.substr(i), cp);
    if (n != 0) {
      i += n;
      continue;
    }
    out.append(bytes.data() + run, i - run);
    out += "\xEF\xBF\xBD";  // U+FFFD
    // Only the offending byte is dropped and the next one is tried as a new lead, so E2 82
    // followed by "x" gives two U+FFFD and then "x".
    run = ++i;
  }
  out.append(bytes.data() + run, bytes.size() - run);
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: no byte yields more than one unit, and four-byte sequences give two.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // The 20 bits above 0x10000 are split in halves: U+1F600 leaves 0xF600, which gives D83D and
      // DE00.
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
      AppendUtf8(0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00), out);
      // The low surrogate was consumed with its pair; without this step it would be read again as
      // a lone one.
      ++i;
    } else if (IsHighSurrogate(u) || IsLowSurrogate(u)) {
      AppendUtf8(kReplacementCharacter, out);
    } else {
      AppendUtf8(u, out);
    }
  }
  return out;
}

std::u16string_view Utf16View(const char16_t* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

// Decodes as Utf8ToUtf16 does, so the count equals the length of that function's result, with one
// unit for each malformed byte.
size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  size_t i = 0;
  while (i < text.size()) units += NextCodePoint(text, i) >= 0x10000 ? 2 : 1;
  return units;
}

bool CopyToUtf16Buffer(std::u16string_view text, char16_t* buffer, size_t units) {
  // With no room even for the terminator, only an empty text counts as copied whole.
  if (!buffer || units == 0) return text.empty();
  size_t n = std::min(text.size(), units - 1);
  // A cut right after a high surrogate drops that too: "a" plus a pair in 3 units starts with n =
  // 2 and keeps only "a".
  if (n < text.size() && n > 0 && IsHighSurrogate(text[n - 1])) --n;
  text.copy(buffer, n);
  buffer[n] = 0;
  return n == text.size();
}

bool CopyToByteBuffer(std::string_view text, char* buffer, size_t size) {
  if (!buffer || size == 0) return text.empty();
  // The cut may fall between any two bytes, which suits single-byte text only.
  const size_t n = std::min(text.size(), size - 1);
  text.copy(buffer, n);
  buffer[n] = 0;
  return n == text.size();
}

}  // namespace linnet
