// OLE day numbers and the Windows SYSTEMTIME record, both ways, to the millisecond. Shared by the
// platform's clock and by the Windows widget backend (date pickers).
#pragma once

#include <windows.h>

#include "base/ole_date.h"

namespace linnet::platform {

inline SYSTEMTIME ToSystemTime(double day_number) {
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

inline double FromSystemTime(const SYSTEMTIME& st) {
  return EncodeOleDate(
      {st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds});
}

}  // namespace linnet::platform
