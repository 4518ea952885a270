// The one rule by which the ANSI entry points reach their UTF-16 twins: input texts are converted
// from the ANSI code page, output texts back to it, cut to the caller's buffer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace linnet {

// Converts a zero-terminated ANSI text (null reads as empty), cut to at most `max_units` UTF-16
// units (paths: 259, so that the text always fits the host's 260-unit buffer with its zero).
std::u16string AnsiToUtf16(const char* text, size_t max_units = std::u16string::npos);

// Converts UTF-16 to the ANSI code page into a byte buffer of `size` bytes (zero-terminated).
void Utf16ToAnsiBuffer(std::u16string_view text, char* buffer, size_t size);

}  // namespace linnet
