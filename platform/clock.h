// The clock and time-zone conversion, as OLE day numbers (base/ole_date.h). On Linux local time
// follows TZ, so tests pin it.
#pragma once

namespace linnet::platform {

double NowUtc();
double NowLocal();
double UtcToLocal(double utc);
double LocalToUtc(double local);

}  // namespace linnet::platform
