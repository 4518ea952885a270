// Conversion between the UTF-8 text the program keeps in memory and the UTF-16 text of the
// host interface, SQLite's file names and the Win32 API.
//
// Malformed input never throws: an invalid UTF-8 sequence or a lone surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace linnet {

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
