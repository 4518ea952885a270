// Small text helpers on UTF-8 strings: trimming, splitting, joining, ASCII case folding and
// number formatting that does not depend on the user's locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace linnet {

// Trims blanks and control characters (code units up to 0x20) from both ends, as the
// Windows-era string functions the stored data was written with do.
std::string_view Trim(std::string_view text);

// Splits at every separator; empty pieces are kept ("a||b" gives "a", "", "b"; "" gives one "").
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);  // ASCII letters only
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// The position of the first CR or LF at or after `from`; npos when there is none. (Quicker on
// long texts than find_first_of("\r\n"), which looks up the two characters for every byte.)
size_t FindLineBreak(std::string_view text, size_t from = 0);

// A decimal integer with an optional sign and nothing else; nullopt otherwise or on overflow.
std::optional<long long> ParseInteger(std::string_view text);

// A real in general format with up to 15 significant digits and "." whatever the locale.
std::string FormatReal(double value);

}  // namespace linnet
