/*
 * Reads vCard dates into OLE day numbers and writes them back. ParseDatePart cuts the text at the
 * "T" and checks the date; both public parsers build on it, and one goes on to add the time and
 * convert from local time to UTC, while the other returns the bare day. FormatVCardDate converts
 * nothing, so its caller must pass a number already in the time zone wanted.
 */
#include "vcard/vcard_date.h"

#include <cstdio>
#include <vector>

#include "base/ole_date.h"
#include "base/text.h"
#include "platform/clock.h"

namespace linnet {
namespace {

struct DateParts {
  double date = 0;
  bool extended = false;  // the date part was written with "-"
  bool has_time_part = false;
  // A view into the parsed text, so it must not outlive that text.
  std::string_view time_part;
};

std::optional<int> Number(std::string_view digits) {
  // Signs are refused here, so that a two-character field such as "+5" is not taken for a number.
  if (digits.empty() || digits[0] == '+' || digits[0] == '-') return std::nullopt;
  const auto n = ParseInteger(digits);
  // The upper limit also keeps the cast to int from losing anything.
  if (!n || *n < 0 || *n > 99999) return std::nullopt;
  return static_cast<int>(*n);
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

std::optional<double> ValidDate(std::optional<int> y, std::optional<int> m, std::optional<int> d) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (!y || !m || !d || *y < 1 || *y > 9999 || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
  // February 29 passes for 2000, which 400 divides, but not for 1900, which 100 divides and 400
  // does not.
  const int days = *m == 2 && IsLeap(*y) ? 29 : kDays[*m - 1];
  if (*d > days) return std::nullopt;
  return EncodeOleDate(CivilTime{*y, *m, *d});
}

std::optional<DateParts> ParseDatePart(std::string_view text) {
  if (text.empty()) return std::nullopt;
  DateParts parts;
  const size_t t = text.find('T');
  const std::string_view date = text.substr(0, t);
  if (t != std::string_view::npos) {
    parts.has_time_part = true;
    parts.time_part = text.substr(t + 1);
    parts.time_part = parts.time_part.substr(0, parts.time_part.find('T'));
  }
  std::optional<double> value;
  // Only the text before the "T" is searched, so the "-" of a zone offset after the time does not
  // make the date extended.
  if (date.find('-') != std::string_view::npos) {
    parts.extended = true;
    const std::vector<std::string> p = Split(date, "-");
    if (p.size() < 3) return std::nullopt;
    value = ValidDate(Number(p[0]), Number(p[1]), Number(p[2]));
  } else {
    // The basic form needs eight characters; whatever follows them before the "T" is ignored.
    if (date.size() <= 7) return std::nullopt;
    value =
        ValidDate(Number(date.substr(0, 4)), Number(date.substr(4, 2)), Number(date.substr(6, 2)));
  }
  if (!value) return std::nullopt;
  parts.date = *value;
  return parts;
}

// The time of day as a fraction of a day, or nullopt when the time part is not usable.
std::optional<double> ParseTime(std::string_view time, bool extended) {
  std::optional<int> h, m, s;
  if (extended) {
    const std::vector<std::string> p = Split(time, ":");
    if (p.size() < 3) return std::nullopt;
    h = Number(p[0]);
    m = Number(p[1]);
    // Cut to two characters, so that "00Z" reads as 0 and a fraction of a second is dropped.
    s = Number(std::string_view(p[2]).substr(0, 2));
  } else {
    if (time.size() <= 5) return std::nullopt;
    h = Number(time.substr(0, 2));
    m = Number(time.substr(2, 2));
    s = Number(time.substr(4, 2));
  }
  if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59) return std::nullopt;
  // 10:30:00 is 37800 seconds, which gives 0.4375 of a day.
  return ((*h * 60.0 + *m) * 60.0 + *s) / 86400.0;
}

}  // namespace

std::optional<double> ParseVCardDate(std::string_view text, bool z_is_utc) {
  const std::optional<DateParts> parts = ParseDatePart(text);
  if (!parts) return std::nullopt;
  if (!parts->has_time_part) return parts->date;
  double local = parts->date;
  if (const auto time = ParseTime(parts->time_part, parts->extended)) local += *time;
  // Looks at the text, not at whether the time was readable: with `z_is_utc`, "19800517T99Z" gives
  // midnight UTC, unconverted.
  if (z_is_utc && EndsWith(Trim(parts->time_part), "Z")) return local;
  return platform::LocalToUtc(local);
}

std::optional<double> ParseVCardCalendarDate(std::string_view text) {
  const std::optional<DateParts> parts = ParseDatePart(text);
  if (!parts) return std::nullopt;
  return parts->date;
}

std::string FormatVCardDate(double day_number, bool with_time, TExportDateFormat format) {
  const CivilTime t = DecodeOleDate(day_number);
  const bool extended = format == TExportDateFormat::kExtended;
  char buffer[48];
  // `n` counts the characters written so far: the time is appended there, and the result is cut to
  // it. With a four-digit year the longest form has 20 characters.
  int n = std::snprintf(buffer, sizeof buffer, extended ? "%04d-%02d-%02d" : "%04d%02d%02d", t.year,
                        t.month, t.day);
  if (with_time)
    n +=
        std::snprintf(buffer + n, sizeof buffer - static_cast<size_t>(n),
                      extended ? "T%02d:%02d:%02dZ" : "T%02d%02d%02dZ", t.hour, t.minute, t.second);
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace linnet
