#include "ui/kit/headless/metrics.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text.h"
#include "ui/kit/backend.h"

namespace linnet::kit::headless {
namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts
// once.
int CodePoints(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// "a&&b&c" becomes "a&bc"; a lone mark at the end is dropped too.
std::string StripPrefixes(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      out += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '&') {
      out += '&';
      ++i;
    }
  }
  return out;
}

}  // namespace

int EffectiveSize(const Font& font, int dpi) {
  return (font.size * dpi + kDesignDpi / 2) / kDesignDpi;
}

int CharWidth(const Font& font, int dpi) {
  return (3 * EffectiveSize(font, dpi) + 3) / 4 + ((font.style & kBold) ? 1 : 0);
}

int LineHeight(const Font& font, int dpi) { return 2 * EffectiveSize(font, dpi) - 3; }

Size MeasureText(const Font& font, std::string_view text, int wrap_width, unsigned flags, int dpi) {
  const std::string plain = (flags & kTextNoPrefix) ? std::string(text) : StripPrefixes(text);
  const int char_width = CharWidth(font, dpi);
  const bool wrap = wrap_width > 0 && (flags & kTextWordBreak);
  int widest = 0;
  int lines = 0;
  for (const std::string& paragraph : Split(ReplaceAll(plain, "\r\n", "\n"), "\n")) {
    if (!wrap) {
      widest = std::max(widest, CodePoints(paragraph) * char_width);
      ++lines;
      continue;
    }
    int line = -1;  // characters on the current line; -1: nothing yet
    for (const std::string& word : Split(paragraph, " ")) {
      const int chars = CodePoints(word);
      if (line >= 0 && (line + 1 + chars) * char_width <= wrap_width) {
        line += 1 + chars;
        continue;
      }
      if (line >= 0) {
        widest = std::max(widest, line * char_width);
        ++lines;
      }
      line = chars;
    }
    widest = std::max(widest, std::max(line, 0) * char_width);
    ++lines;
  }
  return {widest, std::max(lines, 1) * LineHeight(font, dpi)};
}

Size FrameSize(BorderStyle style) {
  switch (style) {
    case BorderStyle::None:
      return {0, 0};
    case BorderStyle::Sizeable:
      return {8, 28};
    case BorderStyle::Single:
    case BorderStyle::Dialog:
    case BorderStyle::ToolWindow:
    default:
      return {6, 26};
  }
}

}  // namespace linnet::kit::headless
