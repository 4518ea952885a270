// UTF-8, the text the program keeps in memory: decoding and checking it, and conversion to and
// from the UTF-16 text of the host interface, SQLite's file names and the Win32 API.
//
// Malformed input never throws: an invalid UTF-8 sequence or a lone surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The length of the well-formed UTF-8 sequence at the start of `text` (not empty) with its code
// point in `cp`; 0 when the sequence is malformed (a bad lead or continuation byte, cut off, an
// overlong form, a surrogate or a code point beyond U+10FFFF).
size_t ReadUtf8(std::string_view text, char32_t& cp);
// Appends the UTF-8 form of `cp`.
void AppendUtf8(char32_t cp, std::string& out);

// The number of leading bytes below 0x80.
size_t AsciiPrefix(std::string_view text);
bool IsAscii(std::string_view text);
bool IsValidUtf8(std::string_view text);
// Appends `bytes` as UTF-8, each byte that starts no well-formed sequence replaced by U+FFFD.
void AppendValidUtf8(std::string_view bytes, std::string& out);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// Reads a zero-terminated UTF-16 text; a null pointer reads as the empty text.
std::u16string_view Utf16View(const char16_t* text);

// Number of UTF-16 units the UTF-8 text takes; limits such as the host's 260-unit name buffer
// are counted in these units.
size_t Utf16Length(std::string_view text);

// Copies `text` into a host buffer of `units` UTF-16 units, always zero-terminated when units > 0,
// cut to fit (never in the middle of a surrogate pair). Returns false when the text was cut.
bool CopyToUtf16Buffer(std::u16string_view text, char16_t* buffer, size_t units);

// The same for a byte buffer of `size` bytes holding an already converted single-byte text.
bool CopyToByteBuffer(std::string_view text, char* buffer, size_t size);

}  // namespace linnet
