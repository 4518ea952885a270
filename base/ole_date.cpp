/*
 * Converts calendar fields, day numbers and Windows file times into one another and prints day
 * numbers as text. Calendar work runs through a count of days since 1970, shifted by
 * kOleEpochUnixDays; file times run through a linear day count instead. Below zero the two scales
 * differ: a day number's fraction grows away from zero while time runs forward, so code on either
 * path must mirror the fraction there. The text functions decode first and then print the fields.
 */
#include "base/ole_date.h"

#include <cmath>
#include <cstdio>

namespace linnet {
namespace {

constexpr double kMsPerDay = 86400000.0;
// Days from 1601-01-01 (file time zero) to 1899-12-30 (day number zero).
constexpr int64_t kFileTimeEpochDays = 109205;
constexpr double kTicksPerDay = 864000000000.0;

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // January and February count as the end of the previous year, which puts the leap day last and
  // keeps the month formula free of leap-year cases.
  y -= m <= 2;
  // Subtracting 399 makes the truncating division round down: year -1 falls in era -1 as year 399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365. The last day of an era gives 146096 - 100 + 4
  // - 1 = 145999, hence year 399 and not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March, so 0 to 9 are March to December and 10 and 11 are January and
  // February of the next year.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

constexpr int64_t kOleEpochUnixDays = DaysFromCivil(1899, 12, 30);
// Checks the formula while compiling: era 4, year 299, day 304 give 584388 + 109511 - 719468 =
// -25569.
static_assert(kOleEpochUnixDays == -25569);

}  // namespace

double EncodeOleDate(const CivilTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day) - kOleEpochUnixDays;
  const double fraction =
      ((t.hour * 60.0 + t.minute) * 60.0 + t.second) / 86400.0 + t.millisecond / kMsPerDay;
  // Six in the morning on 29 December 1899 has days -1 and fraction 0.25, which must give -1.25;
  // adding would give -0.75.
  return days >= 0 ? days + fraction : days - fraction;
}

CivilTime DecodeOleDate(double day_number) {
  // Work in whole milliseconds of a linear time line so rounding never yields 24:00.
  double whole = std::trunc(day_number);
  // For -1.25 the whole part is -1 and the distance from it 0.25, that is 21600000 ms or 06:00.
  double fraction = std::fabs(day_number - whole);
  int64_t ms = std::llround(fraction * kMsPerDay);
  int64_t days = static_cast<int64_t>(whole);
  if (ms >= static_cast<int64_t>(kMsPerDay)) {
    ms -= static_cast<int64_t>(kMsPerDay);
    days += day_number < 0 ? -1 : 1;
  }
  CivilTime t;
  CivilFromDays(days + kOleEpochUnixDays, t.year, t.month, t.day);
  t.hour = static_cast<int>(ms / 3600000);
  t.minute = static_cast<int>(ms / 60000 % 60);
  t.second = static_cast<int>(ms / 1000 % 60);
  t.millisecond = static_cast<int>(ms % 1000);
  return t;
}

uint64_t OleDateToFileTime(double day_number) {
  // Linear time: negative day numbers carry their fraction forward from midnight.
  const double whole = std::trunc(day_number);
  // Turns -1.25 into -0.75, the true distance from the epoch in days.
  const double linear = day_number >= 0 ? day_number : whole + std::fabs(day_number - whole);
  const double ticks = (linear + kFileTimeEpochDays) * kTicksPerDay;
  // The result is unsigned, so moments before 1601 become 0.
  return ticks <= 0 ? 0 : static_cast<uint64_t>(std::llround(ticks));
}

double FileTimeToOleDate(uint64_t file_time) {
  const double linear = static_cast<double>(file_time) / kTicksPerDay - kFileTimeEpochDays;
  if (linear >= 0) return linear;
  const double day = std::floor(linear);
  // Undoes the mirroring: linear -0.75 has floor -1 and fraction 0.25, which gives -1.25.
  return day - (linear - day);
}

std::string FormatStamp(double day_number) {
  // Milliseconds are dropped, not rounded: 12:00:59.900 prints as 120059.
  const CivilTime t = DecodeOleDate(day_number);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return buffer;
}

std::string FormatIsoDate(double day_number) {
  const CivilTime t = DecodeOleDate(day_number);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", t.year, t.month, t.day);
  return buffer;
}

// The Z is only appended; no time zone conversion takes place, so the day number must already be
// in UTC.
std::string FormatIsoDateTime(double day_number) {
  const CivilTime t = DecodeOleDate(day_number);
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  return buffer;
}

}  // namespace linnet
