// The system's short date format: how dates are shown to the user in lists and grids, and how a
// date shown that way is read back.
//
// On Windows the user's default locale decides (GetDateFormatEx with DATE_SHORTDATE; reading
// back follows the locale's short date picture and month names). Linux has no such setting that
// matches Windows, so the picture is fixed by the environment:
//   - LINNET_SHORT_DATE, when set and not empty, is the picture itself ("dd.MM.yyyy");
//   - otherwise the language of LC_ALL, LC_TIME or LANG (the first one set) picks it:
//     de, ru, uk, pl, cs, fi, nb/no, tr "dd.MM.yyyy"; fr, es, it, pt, en_GB "dd/MM/yyyy";
//     ja, zh, ko, sv, lt "yyyy-MM-dd"; any other language, "C" and "POSIX" "M/d/yyyy"
//     (the picture of a freshly installed English Windows).
//
// Pictures use the Windows notation: d, dd day; M, MM month number; MMM, MMMM month name;
// ddd, dddd day name; y, yy, yyyy year; text in single quotes and any other character stand for
// themselves. A two-digit year is read as 1930 to 2029.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace linnet::platform {

// The date part of an OLE day number (base/ole_date.h) in the short date format; the time of day
// is ignored.
std::string FormatShortDate(double day_number);
// A text as FormatShortDate writes it, back as a whole day number; none when the text is not a
// valid date in that format (blanks around it are allowed).
std::optional<double> ParseShortDate(std::string_view text);
// The picture in use.
std::string ShortDatePattern();

// Month and day names for the name fields of a picture; empty names are never matched.
struct DateNames {
  std::string months[12];
  std::string short_months[12];
  std::string days[7];  // Sunday first
  std::string short_days[7];
};
// The English names, used where the system gives none.
const DateNames& EnglishDateNames();

// A day number written and read with an explicit picture; the building blocks of the above.
std::string FormatDateWithPattern(std::string_view pattern, double day_number,
                                  const DateNames& names = EnglishDateNames());
std::optional<double> ParseDateWithPattern(std::string_view pattern, std::string_view text,
                                           const DateNames& names = EnglishDateNames());

}  // namespace linnet::platform
