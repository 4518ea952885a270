// OLE day numbers: the program's one representation of dates and times. A day number counts
// whole days from 30 December 1899; its fraction is the time of day. Before that day the number
// is negative and, as in the OLE convention, the fraction still counts forward from midnight
// (-1.25 is 29 December 1899, 06:00).
#pragma once

#include <cstdint>
#include <string>

namespace linnet {

struct CivilTime {
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool operator==(const CivilTime&) const = default;
};

double EncodeOleDate(const CivilTime& t);
CivilTime DecodeOleDate(double day_number);  // rounded to the nearest millisecond

// Windows file times: 100-nanosecond ticks since 1 January 1601 (UTC by convention).
uint64_t OleDateToFileTime(double day_number);
double FileTimeToOleDate(uint64_t file_time);

// "yyyymmdd-hhnnss", the stamp used in backup file names.
std::string FormatStamp(double day_number);
// "YYYY-MM-DD" and "YYYY-MM-DDTHH:MM:SSZ" forms for tools and logs.
std::string FormatIsoDate(double day_number);
std::string FormatIsoDateTime(double day_number);

}  // namespace linnet
