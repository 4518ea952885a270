/*
 * Both functions make a single pass from left to right, so text they have already put out is never
 * examined again.
 */
#include "settings/format_text.h"

#include <vector>

#include "base/text.h"

namespace linnet {

std::string FormatText(std::string_view text, std::initializer_list<std::string_view> args) {
  if (Trim(text).empty()) return {};
  const std::vector<std::string_view> values(args);
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) break;
    const char c = text[i];
    if (c == '%') {
      out += '%';
    } else if (c >= '0' && c <= '4') {
      // The digit is the argument's index: with two arguments, "%1" gives the second and "%2"
      // nothing.
      const size_t n = static_cast<size_t>(c - '0');
      if (n < values.size()) out += values[n];
    }
  }
  return out;
}

std::string ResolveEscapes(std::string_view text) {
  if (Trim(text).empty()) return {};
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) break;
    // The pair is consumed together, so two backslashes followed by "n" give one backslash and an
    // "n", not a line feed.
    if (text[i] == '\\')
      out += '\\';
    else if (text[i] == 'n')
      out += '\n';
  }
  return out;
}

}  // namespace linnet
