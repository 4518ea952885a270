#include "settings/full_name.h"

#include <vector>

#include "base/text.h"
#include "settings/settings.h"

namespace linnet {
namespace {

std::optional<int> PlaceholderIndex(char letter) {
  for (int i = 0; i < kNamePartCount; ++i)
    if (TFormats::Letters[i] == letter) return i;
  return std::nullopt;
}

// Expands placeholders and escapes. In optional mode the text vanishes when it holds placeholders
// and every one of them is empty.
std::string Expand(const TNameParts& parts, std::string_view text, bool optional) {
  if (optional && Trim(text).empty()) return {};
  std::string out;
  bool any_placeholder = false;
  bool any_value = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) break;
    if (const auto part = PlaceholderIndex(text[i])) {
      any_placeholder = true;
      any_value = any_value || !parts[*part].empty();
      out += parts[*part];
    } else {
      out += text[i];  // "%%", "%[", "%]" and any other escaped character
    }
  }
  if (optional && any_placeholder && !any_value) return {};
  return out;
}

}  // namespace

std::string ExpandNameFormat(const TNameParts& parts, std::string_view format) {
  // The main text is kept as pieces: format text still to be expanded, and the finished values of
  // the groups, which are not expanded a second time.
  std::string result;
  std::string main;
  std::string group;
  bool in_group = false;
  for (size_t i = 0; i < format.size(); ++i) {
    std::string& buffer = in_group ? group : main;
    const char c = format[i];
    if (c == '%') {
      buffer += c;
      if (i + 1 < format.size()) buffer += format[++i];
    } else if (c == '[') {
      in_group = true;  // a "[" inside a group is dropped
    } else if (c == ']') {
      if (!in_group) continue;  // a "]" outside a group is dropped
      result += Expand(parts, main, false);
      result += Expand(parts, group, true);
      main.clear();
      group.clear();
      in_group = false;
    } else {
      buffer += c;
    }
  }
  // A group still open at the end is dropped with everything in it.
  result += Expand(parts, main, false);
  return std::string(Trim(result));
}

std::string BuildName(const TSettings& settings, std::string_view first, std::string_view middle,
                      std::string_view last, std::string_view prefix, std::string_view suffix,
                      std::string_view nickname, int omitted_part, std::string_view format) {
  TNameParts parts{first, middle, last, prefix, suffix, nickname};
  if (omitted_part >= 0 && omitted_part < kNamePartCount) parts[omitted_part] = {};
  return ExpandNameFormat(parts, format.empty() ? settings.Formats.FullName : format);
}

TFullNameFormatCheck CheckFullNameFormat(std::string_view format) {
  bool any = false;
  for (const char letter : TFormats::Letters)
    any = any || format.find(std::string{'%', letter}) != std::string_view::npos;
  if (!any) return TFullNameFormatCheck::kNoPlaceholder;
  if (format.find("%F") == std::string_view::npos && format.find("%L") == std::string_view::npos)
    return TFullNameFormatCheck::kNoFirstOrLastName;
  return TFullNameFormatCheck::kAccepted;
}

}  // namespace linnet
