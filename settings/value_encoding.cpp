/*
 * Converts font styles, integer lists and collapsed-group flags to settings text and back, and
 * turns the older digit form of the name format into the current one. Parsing reports no errors:
 * bad input falls back to a fixed value. Meaning lies in position, so each writer and its parser
 * must agree on the order.
 */
#include "settings/value_encoding.h"

#include "base/text.h"
#include "settings/ini_file.h"

namespace linnet {
namespace {

bool ParseFlag(const std::vector<std::string>& pieces, size_t index) {
  // A value of one flag, such as "1", has no piece 1, so its edit flag reads as false.
  if (index >= pieces.size()) return false;
  return ParseIniInteger(pieces[index]).value_or(0) != 0;
}

}  // namespace

std::string StyleText(TFontStyles styles) {
  std::string text;
  for (const TFontStyles bit : {kFontBold, kFontItalic, kFontUnderline, kFontStrikeout})
    text += (styles & bit) ? '1' : '0';
  return text;
}

TFontStyles ParseStyleText(std::string_view text) {
  if (text.size() < 4) return 0;
  TFontStyles styles = 0;
  const TFontStyles bits[] = {kFontBold, kFontItalic, kFontUnderline, kFontStrikeout};
  for (size_t i = 0; i < 4; ++i)
    if (text[i] != '0') styles |= bits[i];
  return styles;
}

std::string IntListText(const std::vector<int>& values) {
  std::vector<std::string> pieces;
  for (int v : values) pieces.push_back(std::to_string(v));
  return Join(pieces, ";");
}

std::vector<int> ParseIntList(std::string_view text) {
  std::vector<int> values;
  for (const std::string& piece : Split(text, ";"))
    values.push_back(ParseIniInteger(piece).value_or(-1));
  return values;
}

void ParseCollapsedGroups(const std::vector<std::pair<std::string, std::string>>& entries,
                          TCollapsedGroups& view, TCollapsedGroups& edit) {
  view.clear();
  edit.clear();
  for (const auto& [name, value] : entries) {
    const std::vector<std::string> pieces = Split(Trim(value), ";");
    // try_emplace leaves an already stored name alone, which makes the first entry win.
    view.try_emplace(name, ParseFlag(pieces, 0));
    edit.try_emplace(name, ParseFlag(pieces, 1));
  }
}

std::vector<std::pair<std::string, std::string>> CollapsedGroupEntries(
    const TCollapsedGroups& view, const TCollapsedGroups& edit) {
  std::vector<std::pair<std::string, std::string>> entries;
  std::map<std::string, size_t> index;
  for (const auto& [name, collapsed] : view) {
    // Remembers where the group's entry stands, so that the edit loop can extend it.
    index[name] = entries.size();
    entries.emplace_back(name, collapsed ? "1" : "0");
  }
  for (const auto& [name, collapsed] : edit) {
    const char* flag = collapsed ? "1" : "0";
    // A group collapsed only in the edit dialog becomes "1" in second place: "0;1" either way,
    // whether or not the view map knows it.
    if (auto it = index.find(name); it != index.end())
      entries[it->second].second += std::string(";") + flag;
    else
      entries.emplace_back(name, std::string("0;") + flag);
  }
  return entries;
}

std::string FullNameFromSequence(std::string_view sequence) {
  static constexpr std::string_view kPlaceholders[] = {"%P", "%F", "%M", "%L"};
  std::string_view digits = "0123";
  // Only digits 0 to 3 pass, which keeps the index into kPlaceholders in range below.
  if (sequence.size() >= 4 &&
      sequence.substr(0, 4).find_first_not_of("0123") == std::string_view::npos)
    digits = sequence.substr(0, 4);
  std::string format(kPlaceholders[digits[0] - '0']);
  // "3012" gives "%L[ %P][ %F][ %M]" before the suffix part is added.
  for (size_t i = 1; i < digits.size(); ++i)
    format += "[ " + std::string(kPlaceholders[digits[i] - '0']) + "]";
  return std::string(Trim(format)) + "[, %S]";
}

}  // namespace linnet
