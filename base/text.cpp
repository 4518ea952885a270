/*
 * Provides byte-level string helpers that share no state: each works on its arguments alone. Trim
 * returns a view into its argument, so the caller's text must outlive the result, while the
 * functions that return strings build new ones. Case folding touches ASCII letters only, so bytes
 * of multi-byte UTF-8 characters pass through unchanged.
 */
#include "base/text.h"

#include <charconv>
#include <cstdio>
#include <cstring>

namespace linnet {

std::string_view Trim(std::string_view text) {
  // The casts to unsigned char keep UTF-8 bytes, negative where char is signed, from counting as
  // blanks. Text of blanks alone ends with b == e and gives an empty view.
  size_t b = 0;
  size_t e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return text.substr(b, e - b);
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at start without moving it on, and the loop would never end.
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    // A separator at the very end leaves start at text.size(), where find gives npos and substr an
    // empty last piece: "a," becomes "a" and "".
    start = at + separator.size();
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) out += separator;
    out += pieces[i];
  }
  return out;
}

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Without copies: the vCard reader asks this for every line.
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: the unsigned subtraction would wrap for a suffix longer than
  // the text.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  // The search goes on behind the match in the source, so inserted text is never searched again:
  // replacing "aa" by "a" in "aaa" gives "aa".
  for (size_t at; (at = text.find(from, start)) != std::string_view::npos; start = at + from.size())
    out.append(text.substr(start, at - start)).append(to);
  out.append(text.substr(start));
  return out;
}

std::optional<long long> ParseInteger(std::string_view text) {
  // from_chars reads a minus sign but refuses a plus.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // ec reports overflow or missing digits; the end test refuses trailing characters, as in "12x".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string FormatReal(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  // snprintf follows the C locale, which the program never changes; guard anyway.
  for (char& c : buffer)
    if (c == ',') c = '.';
  return buffer;
}

size_t FindLineBreak(std::string_view text, size_t from) {
  if (from >= text.size()) return std::string_view::npos;
  const char* begin = text.data() + from;
  const size_t size = text.size() - from;
  const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', size));
  // An LF counts only before the first CR.
  const auto* lf = static_cast<const char*>(
      std::memchr(begin, '\n', cr ? static_cast<size_t>(cr - begin) : size));
  // Any LF found lies before the CR, so it wins: in "a\nb\r" the CR is at 3, the LF search covers
  // three bytes and the result is 1.
  const char* first = lf ? lf : cr;
  return first ? static_cast<size_t>(first - text.data()) : std::string_view::npos;
}

}  // namespace linnet
