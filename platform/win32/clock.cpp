/*
 * Reads the Windows clock in UTC or local time and converts between the two by way of SYSTEMTIME,
 * using the machine's current time zone settings.
 */
#include "platform/clock.h"

#include <windows.h>

#include "platform/win32/system_time.h"

namespace linnet::platform {

double NowUtc() {
  SYSTEMTIME st;
  GetSystemTime(&st);
  return FromSystemTime(st);
}

double NowLocal() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  return FromSystemTime(st);
}

double UtcToLocal(double utc) {
  const SYSTEMTIME in = ToSystemTime(utc);
  SYSTEMTIME out;
  // A time that Windows cannot convert comes back unchanged.
  if (!SystemTimeToTzSpecificLocalTime(nullptr, &in, &out)) return utc;
  return FromSystemTime(out);
}

double LocalToUtc(double local) {
  const SYSTEMTIME in = ToSystemTime(local);
  SYSTEMTIME out;
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &in, &out)) return local;
  return FromSystemTime(out);
}

}  // namespace linnet::platform
