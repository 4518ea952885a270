/*
 * Writes and reads short dates by the user's Windows locale. FormatShortDate lets the system write
 * the date where it can and otherwise falls back to FormatDateWithPattern; ParseShortDate goes
 * straight to ParseDateWithPattern. Both pattern routes take their picture from ShortDatePattern
 * and their names from LocaleNames, so they agree with each other.
 */
#include <windows.h>

#include "base/ole_date.h"
#include "base/utf.h"
#include "platform/date_format.h"

namespace linnet::platform {
namespace {

// An empty result stands for failure, including a text that does not fit 128 units with its zero;
// the callers then keep their defaults.
std::string LocaleText(LCTYPE type) {
  wchar_t buffer[128] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 128) <= 0) return {};
  return Utf16ToUtf8(reinterpret_cast<const char16_t*>(buffer));
}

// Starts from the English names and replaces only what the locale supplies, so one failed lookup
// leaves just that name in English.
DateNames LocaleNames() {
  DateNames names = EnglishDateNames();
  for (int i = 0; i < 12; ++i) {
    const std::string month = LocaleText(LOCALE_SMONTHNAME1 + i);
    const std::string short_month = LocaleText(LOCALE_SABBREVMONTHNAME1 + i);
    if (!month.empty()) names.months[i] = month;
    if (!short_month.empty()) names.short_months[i] = short_month;
  }
  // The locale counts from Monday (LOCALE_SDAYNAME1), the names here from Sunday.
  for (int i = 0; i < 7; ++i) {
    const std::string day = LocaleText(LOCALE_SDAYNAME1 + i);
    const std::string short_day = LocaleText(LOCALE_SABBREVDAYNAME1 + i);
    // Monday, i = 0, lands in slot 1, and Sunday, i = 6, in slot (6 + 1) % 7 = 0.
    if (!day.empty()) names.days[(i + 1) % 7] = day;
    if (!short_day.empty()) names.short_days[(i + 1) % 7] = short_day;
  }
  return names;
}

}  // namespace

std::string ShortDatePattern() {
  const std::string pattern = LocaleText(LOCALE_SSHORTDATE);
  return pattern.empty() ? "M/d/yyyy" : pattern;
}

std::string FormatShortDate(double day_number) {
  const CivilTime date = DecodeOleDate(day_number);
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.year);
  time.wMonth = static_cast<WORD>(date.month);
  time.wDay = static_cast<WORD>(date.day);
  wchar_t buffer[128] = {};
  // The system knows no day before 1601; such a date is written with the locale's picture.
  if (date.year >= 1601 && GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, DATE_SHORTDATE, &time, nullptr,
                                           buffer, 128, nullptr) > 0) {
    return Utf16ToUtf8(reinterpret_cast<const char16_t*>(buffer));
  }
  return FormatDateWithPattern(ShortDatePattern(), day_number, LocaleNames());
}

std::optional<double> ParseShortDate(std::string_view text) {
  return ParseDateWithPattern(ShortDatePattern(), text, LocaleNames());
}

}  // namespace linnet::platform
