/*
 * Checks the conversion between UTC and local time, with the zone fixed so that the results do not
 * depend on the machine.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "base/ole_date.h"

namespace linnet::platform {
namespace {

// Local time here is Berlin's: UTC+1 in winter, UTC+2 in summer.
class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take over the changed TZ.
    tzset();
  }
};

TEST_F(Clock, ConvertsBetweenUtcAndLocalTimeWithDaylightSaving) {
  const double winter = EncodeOleDate({2014, 1, 15, 12});
  const double summer = EncodeOleDate({2014, 7, 15, 12});
  EXPECT_NEAR(UtcToLocal(winter) - winter, 1.0 / 24, 1e-9);
  EXPECT_NEAR(UtcToLocal(summer) - summer, 2.0 / 24, 1e-9);
  // Summer noon UTC becomes 14:00 and must come back to 12:00.
  for (double t : {winter, summer}) EXPECT_NEAR(LocalToUtc(UtcToLocal(t)), t, 1e-9);
}

TEST_F(Clock, LocalNowIsUtcNowShifted) {
  const double utc = NowUtc();
  const double local = NowLocal();
  const double hours = (local - utc) * 24;
  // The two clocks are read one after the other, so 0.01 hours, or 36 seconds, are allowed between
  // them.
  EXPECT_TRUE(std::fabs(hours - 1) < 0.01 || std::fabs(hours - 2) < 0.01) << hours;
  EXPECT_GT(utc, EncodeOleDate({2020, 1, 1}));
}

}  // namespace
}  // namespace linnet::platform
