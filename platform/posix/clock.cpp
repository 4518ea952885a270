#include "platform/clock.h"

#include <sys/time.h>

#include <cmath>
#include <ctime>

#include "base/ole_date.h"

namespace linnet::platform {
namespace {

constexpr double kUnixEpochDayNumber = 25569.0;  // 1970-01-01

double FromUnix(double seconds) { return kUnixEpochDayNumber + seconds / 86400.0; }
double ToUnix(double day_number) { return (day_number - kUnixEpochDayNumber) * 86400.0; }

// Offset of local time from UTC, in seconds, at the UTC instant `t`.
long OffsetAt(time_t t) {
  tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

}  // namespace

double NowUtc() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  return FromUnix(static_cast<double>(tv.tv_sec) + tv.tv_usec / 1e6);
}

double NowLocal() { return UtcToLocal(NowUtc()); }

double UtcToLocal(double utc) {
  const double seconds = ToUnix(utc);
  return FromUnix(seconds +
                  static_cast<double>(OffsetAt(static_cast<time_t>(std::floor(seconds)))));
}

double LocalToUtc(double local) {
  const double seconds = ToUnix(local);
  // The offset is that of the UTC instant; two rounds settle it except inside a clock change.
  long offset = OffsetAt(static_cast<time_t>(std::floor(seconds)));
  offset = OffsetAt(static_cast<time_t>(std::floor(seconds - offset)));
  return FromUnix(seconds - static_cast<double>(offset));
}

}  // namespace linnet::platform
