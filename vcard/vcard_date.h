// Dates of vCard values (BDAY, REV, date custom fields) as OLE day numbers.
//
// Two kinds of value: a date-time (REV) is a moment, kept in UTC and shown in local time; a
// date (a birthday) is a calendar day and keeps that day in every time zone, so it is never
// shifted between UTC and local time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/import_export_modes.h"

namespace linnet {

// "19800517", "1980-05-17", "19800517T103000", "1980-05-17T10:30:00Z". A time part is read as
// local time and the result converted to UTC (a trailing "Z" or zone offset is not read); an
// unusable time part leaves the date at midnight, still converted. With `z_is_utc` a time that
// ends in "Z" is taken as UTC as it stands: 3.0 and 4.0 writers mean it so, while earlier
// versions of this program wrote local time with a "Z" into 2.1 files. nullopt when the date
// part is not a valid date.
std::optional<double> ParseVCardDate(std::string_view text, bool z_is_utc = false);

// The calendar date of the same forms, at midnight, without any time-zone conversion: the time
// part is ignored.
std::optional<double> ParseVCardCalendarDate(std::string_view text);

// Formats a day number as it stands: "yyyymmdd" (kBasic) or "yyyy-mm-dd" (kExtended); with
// `with_time` followed by "T", the time ("hhnnss" or "hh:nn:ss") and "Z".
std::string FormatVCardDate(double day_number, bool with_time, TExportDateFormat format);

}  // namespace linnet
