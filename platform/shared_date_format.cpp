// Writing and reading dates with a Windows date picture, for both platforms: Linux formats and
// parses every date this way, Windows reads back what GetDateFormatEx wrote.
#include <cctype>
#include <cstdio>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/date_format.h"

namespace linnet::platform {
namespace {

// One element of a picture: a run of one field letter, or literal text.
struct Token {
  char letter = 0;  // 'd', 'M', 'y', 'g'; 0 for literal text
  int count = 0;
  std::string text;
};

std::vector<Token> Tokenize(std::string_view pattern) {
  std::vector<Token> tokens;
  const auto literal = [&tokens](std::string_view text) {
    if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
    tokens.back().text += text;
  };
  for (size_t i = 0; i < pattern.size();) {
    const char c = pattern[i];
    if (c == 'd' || c == 'M' || c == 'y' || c == 'g') {
      size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      tokens.push_back({c, static_cast<int>(end - i), {}});
      i = end;
    } else if (c == '\'') {
      // Quoted text; two quotes stand for one, inside quotes or out.
      ++i;
      if (i < pattern.size() && pattern[i] == '\'') {
        literal("'");
        ++i;
        continue;
      }
      while (i < pattern.size()) {
        if (pattern[i] == '\'') {
          if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
            literal("'");
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        literal(pattern.substr(i, 1));
        ++i;
      }
    } else {
      literal(pattern.substr(i, 1));
      ++i;
    }
  }
  return tokens;
}

// Sunday 0 ... Saturday 6; day 0 (30 December 1899) was a Saturday.
int DayOfWeek(const CivilTime& date) {
  const long long day = static_cast<long long>(EncodeOleDate({date.year, date.month, date.day}));
  return static_cast<int>(((day + 6) % 7 + 7) % 7);
}

std::string Number(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1 to max_digits digits.
std::optional<int> ReadNumber(std::string_view text, size_t& pos, int max_digits) {
  int value = 0;
  int digits = 0;
  while (pos < text.size() && digits < max_digits && IsDigit(text[pos])) {
    value = value * 10 + (text[pos] - '0');
    ++pos;
    ++digits;
  }
  if (digits == 0) return std::nullopt;
  return value;
}

// The longest of the names that the text continues with at pos, letter case of ASCII ignored.
std::optional<int> ReadName(std::string_view text, size_t& pos, const std::string* names,
                            int count) {
  const std::string rest = AsciiLower(text.substr(pos));
  int best = -1;
  size_t best_length = 0;
  for (int i = 0; i < count; ++i) {
    const std::string name = AsciiLower(names[i]);
    if (!name.empty() && name.size() > best_length && rest.compare(0, name.size(), name) == 0) {
      best = i;
      best_length = name.size();
    }
  }
  if (best < 0) return std::nullopt;
  pos += best_length;
  return best;
}

}  // namespace

const DateNames& EnglishDateNames() {
  static const DateNames names = {
      {"January", "February", "March", "April", "May", "June", "July", "August", "September",
       "October", "November", "December"},
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}};
  return names;
}

std::string FormatDateWithPattern(std::string_view pattern, double day_number,
                                  const DateNames& names) {
  const CivilTime date = DecodeOleDate(day_number);
  std::string out;
  for (const Token& token : Tokenize(pattern)) {
    switch (token.letter) {
      case 0:
        out += token.text;
        break;
      case 'd':
        if (token.count <= 2) {
          out += Number(date.day, token.count);
        } else {
          const int weekday = DayOfWeek(date);
          out += token.count == 3 ? names.short_days[weekday] : names.days[weekday];
        }
        break;
      case 'M':
        if (token.count <= 2) {
          out += Number(date.month, token.count);
        } else {
          out +=
              token.count == 3 ? names.short_months[date.month - 1] : names.months[date.month - 1];
        }
        break;
      case 'y':
        out += token.count <= 2 ? Number(date.year % 100, token.count) : Number(date.year, 4);
        break;
      default:  // the era: the Gregorian calendar has only the one, shown by nothing here
        break;
    }
  }
  return out;
}

std::optional<double> ParseDateWithPattern(std::string_view pattern, std::string_view input,
                                           const DateNames& names) {
  const std::string_view text = Trim(input);
  int day = -1;
  int month = -1;
  int year = -1;
  size_t pos = 0;
  for (const Token& token : Tokenize(pattern)) {
    if (token.letter == 0) {
      // Blanks around separators are not held against the reader.
      const std::string_view want = Trim(token.text);
      while (pos < text.size() && text[pos] == ' ') ++pos;
      if (text.substr(pos, want.size()) != want) return std::nullopt;
      pos += want.size();
      while (pos < text.size() && text[pos] == ' ') ++pos;
      continue;
    }
    std::optional<int> value;
    switch (token.letter) {
      case 'd':
        if (token.count <= 2) {
          value = ReadNumber(text, pos, 2);
          if (value) day = *value;
        } else if (!ReadName(text, pos, names.days, 7) &&
                   !ReadName(text, pos, names.short_days, 7)) {
          return std::nullopt;
        } else {
          value = 0;  // the day name adds nothing to the date
        }
        break;
      case 'M':
        if (token.count <= 2) {
          value = ReadNumber(text, pos, 2);
          if (value) month = *value;
        } else {
          value = ReadName(text, pos, names.months, 12);
          if (!value) value = ReadName(text, pos, names.short_months, 12);
          if (value) month = *value + 1;
        }
        break;
      case 'y':
        value = ReadNumber(text, pos, token.count <= 2 ? 2 : 4);
        if (value) year = token.count <= 2 ? (*value < 30 ? 2000 + *value : 1900 + *value) : *value;
        break;
      default:
        while (pos < text.size() && !IsDigit(text[pos]) && text[pos] != ' ') ++pos;
        value = 0;
        break;
    }
    if (!value) return std::nullopt;
  }
  if (pos != text.size() || day < 1 || month < 1 || month > 12 || year < 100 || year > 9999) {
    return std::nullopt;
  }
  const double result = EncodeOleDate({year, month, day});
  // 31 February and the like come back as another date; such a text is no date.
  const CivilTime check = DecodeOleDate(result);
  if (check.day != day || check.month != month || check.year != year) return std::nullopt;
  return result;
}

}  // namespace linnet::platform
