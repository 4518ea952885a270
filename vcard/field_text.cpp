/*
 * Turns vCard text into field texts by resolving escapes, splitting structured values and
 * rewriting line breaks; splitting works on the raw text and unescapes each part afterwards, so an
 * escaped semicolon stays inside its part.
 */
#include "vcard/field_text.h"

#include "base/text.h"

namespace linnet {

std::string UnescapeText(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // A backslash at the very end has nothing to escape and is kept.
    if (c != '\\' || i + 1 == text.size()) {
      out += c;
      continue;
    }
    const char next = text[i + 1];
    switch (next) {
      case 'n':
      case 'N':
        out += "\r\n";
        break;
      case '\\':
      case ',':
      case ';':
      case ':':
        out += next;
        break;
      default:
        out += c;
        continue;  // the next character is read on its own
    }
    ++i;
  }
  return out;
}

std::vector<std::string> SplitComponents(std::string_view value, bool escaped) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Running one step past the end closes the last part: "a;b;" gives "a", "b" and "", and an empty
  // value gives one empty part.
  for (size_t i = 0; i <= value.size(); ++i) {
    if (i + 1 < value.size() && escaped && value[i] == '\\') {
      ++i;  // the escaped character never splits
      continue;
    }
    if (i == value.size() || value[i] == ';') {
      const std::string_view part = value.substr(start, i - start);
      parts.push_back(escaped ? UnescapeText(part) : std::string(part));
      start = i + 1;
    }
  }
  return parts;
}

std::string SingleLine(std::string_view text, bool escaped, std::string_view line_break) {
  // Unescaping comes first, because an escaped "\n" turns into a CR LF that must be replaced as
  // well.
  const std::string unescaped = escaped ? UnescapeText(text) : std::string(text);
  if (FindLineBreak(unescaped) == std::string::npos) return unescaped;
  std::string out;
  out.reserve(unescaped.size());
  for (size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    if (c == '\r' && i + 1 < unescaped.size() && unescaped[i + 1] == '\n') ++i;
    out += line_break;
  }
  return out;
}

std::string MultiLine(std::string_view text, bool escaped) {
  const std::string unescaped = escaped ? UnescapeText(text) : std::string(text);
  if (FindLineBreak(unescaped) == std::string::npos) return unescaped;
  // The text is already unescaped; a second pass would eat backslashes that belong to it.
  return SingleLine(unescaped, false, "\r\n");
}

}  // namespace linnet
