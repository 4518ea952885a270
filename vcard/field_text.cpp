/*
 * Resolves escapes first and rewrites line breaks second. Splitting and unescaping both ask
 * Escaped what a backslash means, so they agree on where an escape ends. A structured value must
 * be split before it is unescaped, as an escaped ";" would look like a separator afterwards, and
 * text already unescaped is passed on with kNone.
 */
#include "vcard/field_text.h"

#include "base/text.h"
#include "vcard/vcard_document.h"

namespace linnet {
namespace {

// The character that `c` stands for after a backslash, or 0 when the backslash is no escape.
// "n" gives the line break (k30 only), as the marker '\n'.
char Escaped(char c, TEscapes escapes, bool component) {
  if (escapes == TEscapes::k30) {
    switch (c) {
      case 'n':
      case 'N':
        return '\n';
      case '\\':
      case ',':
      case ';':
      case ':':
        return c;
    }
    return 0;
  }
  if (escapes == TEscapes::k21) {
    if (c == ';') return c;
    // In 2.1 text outside components a doubled backslash stays double.
    if (component && (c == '\\' || c == ',' || c == ':')) return c;
  }
  return 0;
}

std::string Unescape(std::string_view text, TEscapes escapes, bool component) {
  if (escapes == TEscapes::kNone || text.find('\\') == std::string_view::npos)
    return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const char meant =
        c == '\\' && i + 1 < text.size() ? Escaped(text[i + 1], escapes, component) : 0;
    if (meant == 0) {
      out += c;
      continue;
    }
    if (meant == '\n') {
      out += "\r\n";
    } else {
      out += meant;
    }
    // Skips the character just resolved. Otherwise, in 3.0, the second backslash of "\\n" would
    // start an escape of its own and turn the "n" into a line break.
    ++i;
  }
  return out;
}

}  // namespace

TEscapes EscapesOf(int version) { return version >= kVCard30 ? TEscapes::k30 : TEscapes::k21; }

std::string UnescapeText(std::string_view text, TEscapes escapes) {
  return Unescape(text, escapes, false);
}

std::vector<std::string> SplitComponents(std::string_view value, TEscapes escapes) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Runs one step past the end to store the last part, so an empty value gives one empty part and
  // "A;" gives two.
  for (size_t i = 0; i <= value.size(); ++i) {
    // An escape is passed over as a pair: "A\;B" stays one part, while in "A\\;B" the backslash is
    // the escaped character and the ";" splits.
    if (i + 1 < value.size() && value[i] == '\\' && Escaped(value[i + 1], escapes, true) != 0) {
      ++i;  // the escaped character never splits
      continue;
    }
    if (i == value.size() || value[i] == ';') {
      parts.push_back(Unescape(value.substr(start, i - start), escapes, true));
      start = i + 1;
    }
  }
  return parts;
}

std::string SingleLine(std::string_view text, TEscapes escapes, std::string_view line_break) {
  std::string unescaped = UnescapeText(text, escapes);
  if (FindLineBreak(unescaped) == std::string::npos) return unescaped;
  std::string out;
  out.reserve(unescaped.size());
  for (size_t i = 0; i < unescaped.size(); ++i) {
    const char c = unescaped[i];
    if (c != '\r' && c != '\n') {
      out += c;
      continue;
    }
    // CR LF counts as one break; taken singly it would put in `line_break` twice.
    if (c == '\r' && i + 1 < unescaped.size() && unescaped[i + 1] == '\n') ++i;
    out += line_break;
  }
  return out;
}

std::string MultiLine(std::string_view text, TEscapes escapes) {
  std::string unescaped = UnescapeText(text, escapes);
  if (FindLineBreak(unescaped) == std::string::npos) return unescaped;
  // The escapes are resolved already, hence kNone; a second pass could take a backslash of the
  // text for an escape.
  return SingleLine(unescaped, TEscapes::kNone, "\r\n");
}

std::string MultiLine(std::string&& text, TEscapes escapes) {
  // The same conditions under which the other overload returns the text as it came.
  const bool unchanged = (escapes == TEscapes::kNone || text.find('\\') == std::string::npos) &&
                         FindLineBreak(text) == std::string::npos;
  return unchanged ? std::move(text) : MultiLine(std::string_view(text), escapes);
}

}  // namespace linnet
