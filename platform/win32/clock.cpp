/*
 * Reads the system clock and converts between UTC and local time, with each moment held as an OLE
 * day number in a double. Windows works on SYSTEMTIME, so values pass through ToSystemTime and
 * FromSystemTime, which split and rebuild them down to the millisecond.
 */
#include "platform/clock.h"

#include <windows.h>

#include "base/ole_date.h"

namespace linnet::platform {
namespace {

SYSTEMTIME ToSystemTime(double day_number) {
  const CivilTime t = DecodeOleDate(day_number);
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(t.year);
  st.wMonth = static_cast<WORD>(t.month);
  st.wDay = static_cast<WORD>(t.day);
  st.wHour = static_cast<WORD>(t.hour);
  st.wMinute = static_cast<WORD>(t.minute);
  st.wSecond = static_cast<WORD>(t.second);
  st.wMilliseconds = static_cast<WORD>(t.millisecond);
  return st;
}

double FromSystemTime(const SYSTEMTIME& st) {
  return EncodeOleDate(
      {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds});
}

}  // namespace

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
  // The null argument selects the currently active time zone. If Windows refuses the date, the
  // input comes back unshifted, which a caller cannot tell from a zero offset.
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
